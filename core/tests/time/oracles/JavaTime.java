import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.LocalDate;

/**
 * Java's own date and instant rules as a reference. Reads FILE, one request a line:
 *   date HEX      LocalDate.parse of the UTF-16 text: "year month day toString", or "refused"
 *   epoch SECONDS LocalDate.ofEpochDay(floorDiv(SECONDS, 86400)): "year month day toString epochDay"
 *   instant HEX   Instant.parse of the UTF-16 text: "seconds nanoseconds", or "refused"
 * and prints one answer a line.
 */
public class JavaTime {
    static String unhex(String h) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i + 4 <= h.length(); i += 4) b.append((char) Integer.parseInt(h.substring(i, i + 4), 16));
        return b.toString();
    }

    static String describe(LocalDate d) {
        return d.getYear() + " " + d.getMonthValue() + " " + d.getDayOfMonth() + " " + d;
    }

    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            String[] request = line.split(" ", -1);
            String text = request.length > 1 ? unhex(request[1]) : "";
            switch (request[0]) {
                case "date" -> {
                    try { out.append(describe(LocalDate.parse(text))); }
                    catch (RuntimeException e) { out.append("refused"); }
                }
                case "epoch" -> {
                    LocalDate d = LocalDate.ofEpochDay(Math.floorDiv(Long.parseLong(request[1]), 86400L));
                    out.append(describe(d)).append(' ').append(d.toEpochDay());
                }
                case "instant" -> {
                    try {
                        Instant i = Instant.parse(text);
                        out.append(i.getEpochSecond()).append(' ').append(i.getNano());
                    } catch (RuntimeException e) { out.append("refused"); }
                }
                default -> throw new IllegalArgumentException(request[0]);
            }
            out.append('\n');
        }
        System.out.print(out);
    }
}
