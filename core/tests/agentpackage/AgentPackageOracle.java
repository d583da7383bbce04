// Java's own readings that the agent package code must match.
//
// The input file's first line names the reading, each further line is one
// case in hexadecimal:
//   manifest: each line is a manifest's bytes in hexadecimal; prints '=' and the hexadecimal UTF-8 bytes of the
//     main section's Implementation-Version (trimmed), or '-' when there is
//     none, it is blank, or Java refuses the manifest.
//   utf8: each line is bytes; prints new String(bytes, UTF_8) re-encoded, in hexadecimal.
import java.io.ByteArrayInputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.jar.Manifest;

public class AgentPackageOracle {
    static String version(byte[] bytes) {
        try {
            String value = new Manifest(new ByteArrayInputStream(bytes)).getMainAttributes()
                                   .getValue("Implementation-Version");
            if (value == null || value.isBlank()) return "-";
            return "=" + HexFormat.of().formatHex(value.trim().getBytes(StandardCharsets.UTF_8));
        } catch (Exception e) {
            return "-";
        }
    }

    public static void main(String[] args) throws Exception {
        // Manifest reading logs every duplicate header; the answers are all we want.
        java.util.logging.LogManager.getLogManager().reset();
        java.util.List<String> lines = Files.readAllLines(Path.of(args[0]));
        boolean manifest = lines.get(0).equals("manifest");
        StringBuilder out = new StringBuilder();
        for (String line : lines.subList(1, lines.size())) {
            byte[] bytes = HexFormat.of().parseHex(line);
            if (manifest) {
                out.append(version(bytes));
            } else {
                out.append(HexFormat.of().formatHex(
                        new String(bytes, StandardCharsets.UTF_8).getBytes(StandardCharsets.UTF_8)));
            }
            out.append('\n');
        }
        System.out.print(out);
    }
}
