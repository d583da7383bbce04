import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * Java's own text rules as a reference.
 *   classes          "W first last" for each run of Character.isWhitespace over all
 *                    code points, then "D unit d10 d16" for every UTF-16 unit that
 *                    Character.digit gives a value in radix 10 or 16
 *   strings FILE     for each line of UTF-16 hex: trim, strip and isBlank as
 *                    "<trim hex> <strip hex> <0|1>" (a lone "." for an empty text)
 *   longs FILE       for each line of double bits in hex: the (long) cast
 *   hex FILE         for each line: Integer.parseInt(line, 16), or the exception text
 */
public class JavaText {
    static String hex(String s) {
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
        switch (args[0]) {
            case "classes" -> {
                int start = -1;
                for (int cp = 0; cp <= 0x110000; cp++) {
                    boolean w = cp <= 0x10FFFF && Character.isWhitespace(cp);
                    if (w && start < 0) start = cp;
                    if (!w && start >= 0) { out.append("W ").append(start).append(' ').append(cp - 1).append('\n'); start = -1; }
                }
                for (int u = 0; u <= 0xFFFF; u++) {
                    int d10 = Character.digit((char) u, 10), d16 = Character.digit((char) u, 16);
                    if (d10 != -1 || d16 != -1) out.append("D ").append(u).append(' ').append(d10).append(' ').append(d16).append('\n');
                }
            }
            case "strings" -> {
                for (String line : Files.readAllLines(Path.of(args[1]))) {
                    String s = line.equals(".") ? "" : unhex(line);
                    out.append(hex(s.trim())).append(' ').append(hex(s.strip())).append(' ').append(s.isBlank() ? 1 : 0).append('\n');
                }
            }
            case "longs" -> {
                for (String line : Files.readAllLines(Path.of(args[1])))
                    out.append((long) Double.longBitsToDouble(Long.parseUnsignedLong(line, 16))).append('\n');
            }
            case "hex" -> {
                for (String line : Files.readAllLines(Path.of(args[1]))) {
                    try { out.append(Integer.parseInt(line, 16)); }
                    catch (NumberFormatException e) { out.append("! ").append(e.getMessage()); }
                    out.append('\n');
                }
            }
            default -> throw new IllegalArgumentException(args[0]);
        }
        System.out.print(out);
    }
}
