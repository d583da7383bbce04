// The URI reader against java.net.URI itself, on the grammar's edge cases and
// on many generated texts drawn from the URI alphabet.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/hex_text.hpp"
#include "tests/text/oracle_run.hpp"
#include "text/utf.hpp"
#include "uri/uri_parts.hpp"

namespace tarven::java {
namespace {

// The units as the Java program reads them: "." for the empty text.
std::string utf16_hex(std::u16string_view units) {
  // Every UTF-16 unit travels as hex on one text line, so spaces, newlines and lone surrogates
  // reach the Java program unchanged; the empty text is written as "." so the line is never blank.
  return units.empty() ? "." : test::utf16_hex(units);
}

std::string field(const std::optional<std::string>& text) {
  // An absent component prints "-" while a present empty one prints ".", keeping absent and empty
  // apart in the comparison.
  return text ? utf16_hex(utf8_to_utf16(*text)) : "-";
}

// Our answer in the Java program's line format.
std::string describe(std::u16string_view units) {
  // uri_parts works on UTF-8, so the units are converted first; the unit tests feed lone
  // surrogates in as three-byte sequences such as "\xED\xA0\x80".
  const std::string text = utf16_to_utf8(units);
  const auto parts = uri_parts(text);
  // A refusal still states the is_https_uri verdict, so a text that uri_parts refuses but
  // is_https_uri accepts can never pass as a plain "refused".
  if (!parts.ok) return is_https_uri(text) ? "refused but https" : "refused";
  // Gives seven components and the port in a fixed order and ends with 1 or 0 for is_https_uri;
  // the port is printed as a number, and the unit tests use -1 when there is none.
  return "ok " + field(parts.scheme) + " " + field(parts.authority) + " " + field(parts.host) + " " +
         std::to_string(parts.port) + " " + field(parts.path) + " " + field(parts.query) + " " +
         field(parts.fragment) + " " + (is_https_uri(text) ? "1" : "0");
}

std::vector<std::string> ask_java(const std::vector<std::u16string>& texts) {
  std::string input;
  for (const auto& text : texts) input += utf16_hex(text) + "\n";
  // Sends one line per text, in order; the answers are paired with the texts by index, and an
  // empty answer list is treated below as a missing JDK.
  return test::java_program_lines(TARVEN_SOURCE_DIR "/core/tests/uri/oracles/JavaUri.java", input);
}

std::vector<std::u16string> edge_cases() {
  return {
      u"https://a.b/x", u"HTTPS://a.b", u"https://u@h:99999/", u"https://123/", u"https://a.b./", u"https://[::1]/",
      u"https://[fe80::1%eth0]:8443/x", u"http://a.b/", u"https:a", u"https:/x", u"https:///x", u"https://a_b/",
      u"https://a-.b/", u"https://-a.b/", u"https://a.1b/", u"https://1.2.3/", u"https://256.1.1.1/", u"https://:443/",
      u"https://h:80x/", u"https://h\u00E9.com/", u"https://a%41b/", u"https://", u"//", u"https://[::1%]/",
      u"https://[]/", u"https://[::1/", u"https://[1.2.3.4]/", u"https://a%zzb/", u"https://]%a/",
      u"https://[::1.2.3.99999999999]/", u"https://h/a b", u"https://h/\\", u"https://h/\"", u"https://h/<>",
      u"https://h/^`{|}", u"https://h/\u00A0", u"https://h/\u3000", u"https://h/\u0085", u"https://h/\u2007",
      u"https://h/\u202F", u"https://h/\u1680", u"https://h/\u200A", u"https://h/\u205F", u"https://h/[", u"https://h/]",
      u"https://h/p?[a]", u"https://h/p#[a]", u"https://h/\u00E9", u"https://h/\u4E2D", u"https://h/\U0001F600",
      u"https://h/\uFEFF", u"https://h/\u200B", u"https://h/\xD800", u"https://h/\xDC00x", u"", u"a:b#f", u"a:",
      u"a:#f", u":x", u"a_b:c", u"./a:b", u"https://u@[::1]:8080/p?q#f", u"https://h:", u"#a#b", u"a:///x",
      u"https://[::]/", u"https://[1::]/", u"https://[::ffff:1.2.3.4]/", u"https://[1:2:3:4:5:6:1.2.3.4]/",
      u"https://[1:2:3]/", u"https://[1:2:3:4:5:6:7:8::]/", u"https://h:2147483647/", u"https://h:2147483648/",
      u"https://u@/", u"https://h:00000000000000000080/", u"https://0000000001.2.3.4/", u"https://[::1]]/",
      u"https://[::1]:/", u"https://[%1]/", u"https://[::1%e-0]/", u"https://[::1%a%41]/", u"https://h/%4",
      u"https://h?%g0", u"mailto:a@b?c", u"https://a..b/", u"https://1.2.3.4.5/", u"https://1.2.3.4x/",
      u"https://h\u00E9:80/", u"https://%41/", u"https://u%zz@h/", u"https://h/%C3%A9", u"?", u"#", u"//h?#",
      u"https://a]b/", u"https://[::1]%/", u"https://\u00E9/", u"a+b-c.d://h", u"1a:b",
  };
}

// Texts assembled from pieces of the grammar and single characters of the URI
// alphabet, with a fixed seed.
std::vector<std::u16string> generated_texts() {
  // Grammar fragments: IPv6 pieces, zone ids, valid and malformed escapes, dotted numbers, ports
  // past 65535 and past the 32-bit range, characters the grammar forbids, and non-ASCII units
  // including a lone surrogate.
  const std::u16string pieces[] = {
      u"https://", u"HTTPS:", u"a:", u"//", u"/", u"?", u"#", u"[", u"]", u"::", u":", u"::1", u"fe80::1", u"%eth0",
      u"%", u"%41", u"%zz", u"@", u"u@", u"1.2.3.4", u"256.0.0.1", u"0001.2.3.4", u"a.b", u"a-b", u"-", u"..", u".",
      u"123", u":80", u":99999", u":2147483648", u"h", u"x", u"_", u"~", u"!$&'()*+,;=", u" ", u"\"", u"<>",
      u"\\", u"^`{|}", u"\u00E9", u"\u00A0", u"\u3000", u"\u4E2D", u"\xD800", u"\xDC00", u"\U0001F600", u"\u0085",
      u"\u2007", u"ffff:", u"1:2:3:4:5:6:", u"7:8", u"99999999999",
  };
  // Authorities are where the grammar is subtle, so half the texts start with
  // "https://" and an authority built of these.
  const std::u16string authority_pieces[] = {
      u"h", u"a.b", u"a-b", u"1.2.3.4", u"1", u".", u"-", u"@", u"u:p@", u":", u"80", u"[::1]", u"[", u"]",
      u"%eth0", u"%41", u"_", u"\u00E9", u"1::2", u"1.2.3.", u"256", u"0", u"x",
  };
  // Single units mixed in between pieces; the text includes the lone surrogate \xD800, so
  // generated texts can carry unpaired units.
  const std::u16string alphabet = u"abhsptAZ0129:/?#[]@%.-_~!$&'()*+,;= \"<>\\^`{|}\u00E9\u00A0\u3000\xD800";
  // A fixed seed gives the same texts on every run, and std::mt19937's sequence is fixed by the
  // C++ standard, so a failing text can be reproduced anywhere.
  std::mt19937 random(2396);
  std::vector<std::u16string> texts;
  for (int i = 0; i < 6000; ++i) {
    std::u16string text;
    if (i % 2 == 0) {
      text = u"https://";
      const int authority_count = 1 + static_cast<int>(random() % 4);
      for (int k = 0; k < authority_count; ++k) text += authority_pieces[random() % std::size(authority_pieces)];
      if (random() % 2 == 0) text += u'/';
    }
    // Even texts add 0 to 7 more draws and odd texts 1 to 8, so an odd text is never empty and an
    // even text may end right after its authority.
    const int count = static_cast<int>(random() % 8) + (i % 2 == 0 ? 0 : 1);
    for (int k = 0; k < count; ++k) {
      // One draw in four takes a single alphabet unit; the rest take a whole grammar piece.
      if (random() % 4 == 0) {
        text += alphabet[random() % alphabet.size()];
      } else {
        text += pieces[random() % std::size(pieces)];
      }
    }
    texts.push_back(text);
  }
  return texts;
}

TEST(JavaUriOracle, AgreesWithJavaNetUri) {
  auto texts = edge_cases();
  const auto generated = generated_texts();
  texts.insert(texts.end(), generated.begin(), generated.end());
  const auto answers = ask_java(texts);
  // With no JDK the comparison cannot run, so the test is skipped instead of failing.
  if (answers.empty()) GTEST_SKIP() << "no JDK found (looked for Temurin 25 and JDK 17); install default-jdk-headless";
  // One answer per text is required; otherwise the pairing by index below would compare unrelated
  // lines.
  ASSERT_EQ(answers.size(), texts.size());

  std::size_t parsed = 0;
  std::size_t https = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto ours = describe(texts[i]);
    // Counts the texts our reader parsed, and those it marked as https, by the first and last
    // words of its line.
    parsed += ours.starts_with("ok");
    https += ours.ends_with(" 1");
    EXPECT_EQ(ours, answers[i]) << "new URI(\"" << utf16_to_utf8(texts[i]) << "\") [units " << utf16_hex(texts[i]) << "]";
  }
  // The generated texts must reach both outcomes and the https answer often.
  EXPECT_GT(parsed, texts.size() / 10);
  EXPECT_LT(parsed, texts.size() * 9 / 10);
  EXPECT_GT(https, texts.size() / 50);
}

}  // namespace
}  // namespace tarven::java
