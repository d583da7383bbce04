import java.net.URI;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * java.net.URI as a reference. Reads FILE, one UTF-16 text in hex a line ("." for
 * the empty text), and prints for each either "refused" or
 *   "ok SCHEME AUTHORITY HOST PORT PATH QUERY FRAGMENT HTTPS"
 * with every text in UTF-16 hex ("." when empty, "-" when absent), the raw forms
 * of the components, and HTTPS 1 when the scheme is https in any case and a host
 * was found.
 */
public class JavaUri {
    static String hex(String s) {
        if (s == null) return "-";
        if (s.isEmpty()) return ".";
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) b.append(String.format("%04x", (int) c));
        return b.toString();
    }

    static String unhex(String h) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i + 4 <= h.length(); i += 4) b.append((char) Integer.parseInt(h.substring(i, i + 4), 16));
        return b.toString();
    }

    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            URI uri;
            try {
                uri = new URI(line.equals(".") ? "" : unhex(line));
            } catch (URISyntaxException | NumberFormatException e) {
                // JDK 17 throws NumberFormatException for an oversized number in a
                // dotted quad inside an IPv6 literal; later JDKs call it a syntax error.
                out.append("refused\n");
                continue;
            }
            boolean https = uri.getScheme() != null && uri.getScheme().equalsIgnoreCase("https") && uri.getHost() != null;
            out.append("ok ").append(hex(uri.getScheme())).append(' ').append(hex(uri.getRawAuthority())).append(' ')
               .append(hex(uri.getHost())).append(' ').append(uri.getPort()).append(' ')
               .append(hex(uri.getRawPath())).append(' ').append(hex(uri.getRawQuery())).append(' ')
               .append(hex(uri.getRawFragment())).append(' ').append(https ? 1 : 0).append('\n');
        }
        System.out.print(out);
    }
}
