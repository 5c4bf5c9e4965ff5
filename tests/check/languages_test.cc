// The checking session in each language it speaks: a handful of
// calculations typed as that language writes numbers, answered in its
// words (typed by hand from its catalog), within 46 columns, with no
// English sentence left, and the four digits drawn where its schools put
// them.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_session.h"
#include "gtest/gtest.h"
#include "po/catalog.h"

namespace nines::check {
namespace {

// One language's expectations: `code` is looked up with po::Language::withCode, `remainderWord` is
// spliced into the typed division, and `said` must appear in the output in this order, with other
// lines allowed between.
struct LanguageCase {
  std::string code;
  std::string remainderWord;
  // What the session says, in order, each a whole line (a prompt before it
  // left out).
  std::vector<std::string> said;
};

// Right and with its digits drawn; wrong and seen by nines; missed by nines
// and seen by elevens; a division; a decimal with a comma; a number written
// the English way; a piece of working whose second line is wrong.
std::string typed(const std::string& remainderWord) {
  return "25 * 13 = 325\n25 * 13 = 326\n23 * 14 = 232\n100 / 7 = 14 " + remainderWord +
         " 2\n12,5 * 4 = 50\n1.5 + 1 = 2,5\n9866 * 168\n78928\n59186\n9866\n= 1657488\nx\n";
}

// The four digits of 25 * 13 = 325, 25 * 13 = 326 and 100 / 7 = 14 r 2,
// as each school draws them.
std::vector<std::string> grid(char a, char b, char combined, char answer) {
  // For 25 * 13 = 325: 2 + 5 = 7 and 1 + 3 = 4 go on top, 7 × 4 = 28 casts to 1 and 3 + 2 + 5 = 10
  // casts to 1 below; 326 casts to 2 instead.
  return {std::string("  ") + a + " | " + b, " ---+---", std::string("  ") + combined + " | " + answer};
}
// The same four digits on a cross: a above, b below, combined on the left and answer on the right.
std::vector<std::string> saltire(char a, char b, char combined, char answer) {
  return {std::string("  \\ ") + a + " /", std::string(" ") + combined + " \\ / " + answer,
          "   / \\", std::string("  / ") + b + " \\"};
}
// Combined above, a on the left, b on the right and answer below, with the strokes of the cross
// between.
std::vector<std::string> plus(char a, char b, char combined, char answer) {
  return {std::string("     ") + combined, "     |", std::string(" ") + a + " --+-- " + b, "     |",
          std::string("     ") + answer};
}

// Concatenates in order, so a case's drawings and sentences form one sequence to match.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One case per catalog, as the test asserts first. The division draws 7, 5, 1, 1: 7, then 14
// casting to 5, then 7 × 5 = 35 casting to 8, which with the remainder 2 gives 10 and casts to 1,
// like 100.
const std::vector<LanguageCase> kLanguages = {
    {"it", "resto",
     join({grid('7', '4', '1', '1'), {"Il tuo risultato è giusto."}, grid('7', '4', '1', '2'),
           {"La prova del nove trova un errore.", "Risultato sbagliato: quello giusto è 325.",
            "La prova del nove non trova errori.", "La prova dell'undici trova un errore.",
            "Risultato sbagliato: quello giusto è 322.", "L'errore è 90, un multiplo di 9.",
            "La prova del nove non lo vede, come per due", "cifre scambiate.",
            "Sembrano scambiate due cifre vicine che",
            "differiscono di 1: le decine e le centinaia."},
           grid('7', '5', '1', '1'),
           {"Il tuo risultato è giusto.", " 12,5", "Il tuo risultato è giusto.",
            "Scrivi quel numero così: 1,5.", "Riga 2, per 9866 × 6:",
            "I tuoi calcoli sbagliano alla riga 2.", "Doveva essere 9866 × 6 = 59196, o 591960",
            "messo al suo posto.", "La prova del nove su quella riga lo trova."}})},
    {"fr", "reste",
     join({saltire('7', '4', '1', '1'), {"Ton résultat est juste."}, saltire('7', '4', '1', '2'),
           {"La preuve par neuf trouve une erreur.", "Résultat faux : le bon résultat est 325.",
            "La preuve par neuf ne trouve pas d'erreur.", "La preuve par onze trouve une erreur.",
            "Résultat faux : le bon résultat est 322.", "L'erreur est de 90, un multiple de 9.",
            "La preuve par neuf ne le voit pas, comme", "pour deux chiffres inversés.",
            "Deux chiffres voisins semblent inversés, à",
            "1 d'écart : les dizaines et les centaines."},
           saltire('7', '5', '1', '1'),
           {"Ton résultat est juste.", " 12,5", "Ton résultat est juste.",
            "Écris ce nombre ainsi : 1,5.", "Ligne 2, pour 9866 × 6 :",
            "Tes calculs se trompent à la ligne 2.", "Il fallait 9866 × 6 = 59196, ou 591960",
            "décalé à sa place.", "La preuve par neuf de la ligne le trouve."}})},
    {"es", "resto",
     join({saltire('7', '4', '1', '1'), {"Tu resultado es correcto."}, saltire('7', '4', '1', '2'),
           {"La prueba del nueve encuentra un error.", "Resultado incorrecto: el correcto es 325.",
            "La prueba del nueve no encuentra errores.", "La prueba del once encuentra un error.",
            "Resultado incorrecto: el correcto es 322.", "El error es 90, un múltiplo de 9.",
            "La prueba del nueve no lo ve, como con dos", "cifras intercambiadas.",
            "Parecen dos cifras vecinas intercambiadas,",
            "que difieren en 1: las decenas y las centenas."},
           saltire('7', '5', '1', '1'),
           {"Tu resultado es correcto.", " 12,5", "Tu resultado es correcto.",
            "Escribe ese número así: 1,5.", "Línea 2, para 9866 × 6:",
            "Tus cálculos fallan en la línea 2.", "Debía ser 9866 × 6 = 59196, o 591960",
            "corrido a su lugar.", "La prueba del nueve en esa línea lo encuentra."}})},
    {"pt", "resto",
     join({saltire('7', '4', '1', '1'), {"O resultado está certo."}, saltire('7', '4', '1', '2'),
           {"A prova dos nove encontra um erro.", "Resultado errado: o certo é 325.",
            "A prova dos nove não encontra erros.", "A prova dos onze encontra um erro.",
            "Resultado errado: o certo é 322.", "O erro é 90, um múltiplo de 9.",
            "A prova dos nove não o vê, como com dois", "algarismos trocados.",
            "Parecem dois algarismos vizinhos trocados,",
            "que diferem de 1: as dezenas e as centenas."},
           saltire('7', '5', '1', '1'),
           {"O resultado está certo.", " 12,5", "O resultado está certo.",
            "Escreve esse número assim: 1,5.", "Linha 2, para 9866 × 6:",
            "Os cálculos erram na linha 2.", "Devia ser 9866 × 6 = 59196, ou 591960",
            "na sua casa.", "A prova dos nove nessa linha encontra-o."}})},
    {"de", "Rest",
     join({plus('7', '4', '1', '1'), {"Dein Ergebnis ist richtig."}, plus('7', '4', '1', '2'),
           {"Die Neunerprobe findet einen Fehler.", "Falsch: Das richtige Ergebnis ist 325.",
            "Die Neunerprobe findet keinen Fehler.", "Die Elferprobe findet einen Fehler.",
            "Falsch: Das richtige Ergebnis ist 322.", "Der Fehler beträgt 90, ein Vielfaches von 9.",
            "Die Neunerprobe sieht ihn nicht, wie bei", "vertauschten Ziffern.",
            "Das deutet auf zwei vertauschte Ziffern mit", "Abstand 1: Zehner und Hunderter."},
           plus('7', '5', '1', '1'),
           {"Dein Ergebnis ist richtig.", " 12,5", "Dein Ergebnis ist richtig.",
            "Schreib diese Zahl so: 1,5.", "Zeile 2, für 9866 × 6:",
            "Deine Rechnung geht in Zeile 2 schief.", "Richtig wäre 9866 × 6 = 59196 oder 591960,",
            "an seine Stelle gerückt.", "Die Neunerprobe dieser Zeile findet ihn."}})},
};

// The lines a session writes, each without the prompt it follows ("> ",
// or a line of working's, "riga 3> ").
std::vector<std::string> linesOf(const std::string& shown) {
  // A prompt is either "> " at the line's start or a word, a space, digits and "> ", as in "riga
  // 3> 78928"; other lines, such as drawn digits, pass through whole.
  std::vector<std::string> lines;
  std::istringstream in(shown);
  for (std::string line; std::getline(in, line);) {
    const std::size_t prompt = line.find("> ");
    // For "riga 3> 78928": the first space is at 4, the first byte after it that is neither digit
    // nor space is '>' at 6, where "> " was found, so the first 8 bytes go.
    const bool prompted = prompt != std::string::npos &&
                          line.find_first_not_of("0123456789 ", line.find(' ') + 1) == prompt &&
                          line.find(' ') < prompt;
    // Here the first space is inside "> " itself, so `prompted` is false and only this erase
    // applies.
    if (line.starts_with("> ")) line.erase(0, 2);
    if (prompted) line.erase(0, prompt + 2);
    lines.push_back(line);
  }
  return lines;
}

// Whether a line holds a word: three letters in a row.
bool hasWord(const std::string& line) {
  // Letters are ASCII only, so a byte of an accented letter breaks the run; drawn digits and
  // numbers such as " 12,5" hold no word.
  int run = 0;
  for (const char c : line) {
    run = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? run + 1 : 0;
    if (run == 3) return true;
  }
  return false;
}

// EXPECT rather than ASSERT, so a nonzero status is reported and the lines are still returned;
// what goes to `err` is dropped.
std::vector<std::string> session(const std::string& input, const po::Language& language) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCheckSession(in, out, err, language), 0);
  return linesOf(out.str());
}

TEST(LanguagesTest, EachLanguageAnswersInItsWordsAndDrawsItsDigits) {
  // The counts must agree, and below each case's code must name a language.
  ASSERT_EQ(po::catalogs().size(), kLanguages.size());
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.code);
    const std::optional<po::Language> language = po::Language::withCode(c.code);
    ASSERT_TRUE(language);
    const std::vector<std::string> lines = session(typed(c.remainderWord), *language);
    std::size_t next = 0;
    // Greedy in-order matching: `next` moves only when a line equals the expected one, so prompts,
    // echoes and blank lines between are skipped while the order of `said` is kept.
    for (const std::string& line : lines) {
      if (next < c.said.size() && line == c.said[next]) ++next;
    }
    // On failure the message names the first expected line that was never matched.
    EXPECT_EQ(next, c.said.size()) << "missing: " << c.said[std::min(next, c.said.size() - 1)];

    // Every sentence English has is said another way, and fits a phone.
    std::set<std::string> english;
    // The English session uses "r" as its remainder word; only lines with a word count, so
    // drawings and bare numbers shared with English are not flagged.
    for (const std::string& line : session(typed("r"), po::Language::english())) {
      if (hasWord(line)) english.insert(line);
    }
    for (const std::string& line : lines) {
      EXPECT_FALSE(english.contains(line)) << "left in English: " << line;
      // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "è" is two bytes but
      // one character, so "Il tuo risultato è giusto." counts 26.
      const auto characters = std::count_if(line.begin(), line.end(),
                                            [](char byte) { return (byte & 0xC0) != 0x80; });
      // Lines starting with a tab are exempt from the 46-column limit.
      if (!line.starts_with('\t')) {
        EXPECT_LE(characters, 46) << line;
      }
    }
  }
}

}  // namespace
}  // namespace nines::check
