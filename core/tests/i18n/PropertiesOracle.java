// Reads texts with Java's own Properties.load and prints what it made of
// them: the reference for the core's properties reader.
//
// Input: one text per line, written as UTF-16 units of four hexadecimal
// digits each. Output: one line per text, either the pairs sorted by key as
// "<key units>=<value units>" joined by ',', or '!' and the error message.
import java.io.StringReader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

public class PropertiesOracle {
    static String units(String text) {
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            hex.append(String.format("%04x", (int) text.charAt(i)));
        }
        return hex.toString();
    }

    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            StringBuilder text = new StringBuilder();
            for (int i = 0; i + 4 <= line.length(); i += 4) {
                text.append((char) Integer.parseInt(line.substring(i, i + 4), 16));
            }
            Properties properties = new Properties();
            try {
                properties.load(new StringReader(text.toString()));
            } catch (IllegalArgumentException e) {
                out.append('!').append(e.getMessage()).append('\n');
                continue;
            }
            TreeMap<String, String> sorted = new TreeMap<>();
            for (Map.Entry<Object, Object> entry : properties.entrySet()) {
                sorted.put((String) entry.getKey(), (String) entry.getValue());
            }
            StringBuilder pairs = new StringBuilder();
            for (Map.Entry<String, String> entry : sorted.entrySet()) {
                if (pairs.length() > 0) {
                    pairs.append(',');
                }
                pairs.append(units(entry.getKey())).append('=').append(units(entry.getValue()));
            }
            out.append(pairs).append('\n');
        }
        System.out.print(out);
    }
}
