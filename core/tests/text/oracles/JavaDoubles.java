import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Number and digit rules of a recent JDK (19 or later) as a reference.
 *   tostring FILE   for each line of double bits in hex: Double.toString
 *   digits          "cp value" for every code point that Character.digit(cp, 10) accepts
 */
public class JavaDoubles {
    public static void main(String[] args) throws Exception {
        StringBuilder out = new StringBuilder();
        if (args[0].equals("tostring")) {
            for (String line : Files.readAllLines(Path.of(args[1])))
                out.append(Double.toString(Double.longBitsToDouble(Long.parseUnsignedLong(line, 16)))).append('\n');
        } else {
            for (int cp = 0; cp <= 0x10FFFF; cp++) {
                int d = Character.digit(cp, 10);
                if (d != -1) out.append(cp).append(' ').append(d).append('\n');
            }
        }
        System.out.print(out);
    }
}
