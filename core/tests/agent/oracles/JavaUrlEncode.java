// Reads one text per line, written as the hex of its UTF-16 units, and
// prints each as java.net.URLEncoder encodes it with UTF-8.
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

public class JavaUrlEncode {
    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        for (String line : Files.readAllLines(Path.of(args[0]), StandardCharsets.US_ASCII)) {
            StringBuilder text = new StringBuilder();
            for (int i = 0; i + 4 <= line.length(); i += 4) {
                text.append((char) Integer.parseInt(line.substring(i, i + 4), 16));
            }
            out.append(URLEncoder.encode(text.toString(), StandardCharsets.UTF_8)).append('\n');
        }
        System.out.print(out);
    }
}
