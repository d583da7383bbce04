// The server port as Java reads it: Properties.load over the file's bytes
// (ISO-8859-1), then Integer.parseInt of the trimmed "server-port" value.
//
// Input: one file per line, its bytes in hexadecimal. Output: one line per
// file, the port, or '!' and the message when the file is refused.
import java.io.ByteArrayInputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.Properties;

public class ServerPortOracle {
    static String port(byte[] bytes) throws Exception {
        Properties properties = new Properties();
        try {
            properties.load(new ByteArrayInputStream(bytes));
        } catch (IllegalArgumentException e) {
            return "!" + e.getMessage();
        }
        String value = properties.getProperty("server-port");
        if (value == null) return "25565";
        try {
            int port = Integer.parseInt(value.trim());
            return port >= 1 && port <= 65535 ? Integer.toString(port) : "25565";
        } catch (NumberFormatException e) {
            return "25565";
        }
    }

    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            out.append(port(HexFormat.of().parseHex(line))).append('\n');
        }
        System.out.print(out);
    }
}
