#include "tei_edition.h"

#include "text_lines.h"

#include "writing/explanation.h"
#include "writing/iso_dates.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace tempidex {
namespace {

// A <date> met in the document: where its start tag stands, what it holds, what it has.
struct DateElement {
    std::size_t tagBegin = 0, tagLength = 0;
    unsigned long line = 0;
    std::string text;
    std::string when, custom, method; // the attributes already there
    bool hasWhen = false, hasCustom = false;
    // Why the date is left as it is before it is read: it stands inside another date, or an
    // entity of the document type writes it (its start tag is in no place of the file).
    std::string_view leftAlone;
};

struct Walk {
    XML_Parser parser = nullptr;
    std::string_view document;
    int depth = 0; // inside a <date>: its depth, counting it
    DateElement current;
    std::vector<DateElement> dates;
};

// Expat gives a name in a namespace as the namespace, this byte and the local name: a byte no
// XML document can hold.
constexpr char NamespaceEnd = '\x01';
constexpr std::string_view TeiDate = "http://www.tei-c.org/ns/1.0\x01"
                                     "date";

// "lb" for <lb/> and <tei:lb/>: the element's name without its namespace.
std::string_view LocalName(const XML_Char *name) {
    const std::string_view whole(name);
    const std::size_t end = whole.rfind(NamespaceEnd);
    return end == std::string_view::npos ? whole : whole.substr(end + 1);
}

// TEI's own date, in TEI's namespace or in none: an element of another vocabulary named
// "date" (x:date, or a date under another default namespace) is left as it is.
bool IsTeiDate(const XML_Char *name) {
    const std::string_view whole(name);
    return whole == "date" || whole == TeiDate;
}

void XMLCALL Start(void *data, const XML_Char *name, const XML_Char **attributes) {
    auto &walk = *static_cast<Walk *>(data);
    if (walk.depth > 0) {
        ++walk.depth;
        if (IsTeiDate(name)) { // its words are the outer date's
            DateElement inner;
            inner.line = XML_GetCurrentLineNumber(walk.parser);
            inner.leftAlone = "<date> dentro un'altra <date>, letto con quella: lasciato com'è";
            walk.dates.push_back(std::move(inner));
        }
        // a line, page or column breaking within the date breaks its words, unless the edition
        // says the word goes on (break="no"): "a. d. X<lb/>IV Kal." is X and IV
        const std::string_view element = LocalName(name);
        if (element == "lb" || element == "pb" || element == "cb") {
            bool goesOn = false;
            for (const XML_Char **a = attributes; *a; a += 2)
                goesOn =
                    goesOn || (std::string_view(a[0]) == "break" && std::string_view(a[1]) == "no");
            if (!goesOn)
                walk.current.text.push_back(' ');
        }
        return;
    }
    if (!IsTeiDate(name))
        return;
    walk.depth = 1;
    walk.current = DateElement{};
    walk.current.tagBegin = static_cast<std::size_t>(XML_GetCurrentByteIndex(walk.parser));
    walk.current.tagLength = static_cast<std::size_t>(XML_GetCurrentByteCount(walk.parser));
    walk.current.line = XML_GetCurrentLineNumber(walk.parser);
    const std::string_view tag = walk.document.substr(
        std::min(walk.current.tagBegin, walk.document.size()), walk.current.tagLength);
    if (!tag.starts_with('<') || !tag.ends_with('>'))
        walk.current.leftAlone = "data scritta da un'entità del documento: lasciata com'è";
    for (const XML_Char **a = attributes; *a; a += 2) {
        const std::string_view attribute(a[0]);
        if (attribute == "when") {
            walk.current.hasWhen = true;
            walk.current.when = a[1];
        } else if (attribute == "when-custom") {
            walk.current.custom = a[1];
        } else if (attribute == "datingMethod") {
            walk.current.method = a[1];
        }
        walk.current.hasCustom =
            walk.current.hasCustom || attribute == "when-custom" || attribute == "datingMethod";
    }
}

// Whether a date the edition already gives (1524, 1524-12, 1524-12-14) is the day `iso`.
bool Agrees(std::string_view given, std::string_view iso) {
    return given == iso || (iso.starts_with(given) && iso.substr(given.size()).starts_with('-'));
}

void XMLCALL End(void *data, const XML_Char *) {
    auto &walk = *static_cast<Walk *>(data);
    if (walk.depth > 0 && --walk.depth == 0)
        walk.dates.push_back(std::move(walk.current));
}

void XMLCALL Text(void *data, const XML_Char *text, int length) {
    auto &walk = *static_cast<Walk *>(data);
    if (walk.depth > 0)
        walk.current.text.append(text, static_cast<std::size_t>(length));
}

// The words of a date's text with single spaces: an edition breaks and indents its lines.
std::string SpacedWords(std::string_view text) {
    std::string words;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!space)
            words.push_back(c);
        else if (!words.empty() && words.back() != ' ')
            words.push_back(' ');
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

bool InUtf16(std::string_view document) {
    return document.starts_with("\xFF\xFE") || document.starts_with("\xFE\xFF") ||
           (document.size() > 1 && (document[0] == '\0' || document[1] == '\0'));
}

} // namespace

EditionRun DateTeiEdition(std::string_view document, const LineOptions &options) {
    EditionRun run;
    if (InUtf16(document)) {
        run.error = "il file è in UTF-16: si legge un'edizione TEI in UTF-8";
        return run;
    }
    Walk walk;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, NamespaceEnd), XML_ParserFree);
    walk.parser = parser.get();
    walk.document = document;
    XML_SetUserData(walk.parser, &walk);
    XML_SetElementHandler(walk.parser, Start, End);
    XML_SetCharacterDataHandler(walk.parser, Text);
    if (XML_Parse(walk.parser, document.data(), static_cast<int>(document.size()), XML_TRUE) ==
        XML_STATUS_ERROR) {
        run.error = "XML non valido alla riga " +
                    std::to_string(XML_GetCurrentLineNumber(walk.parser)) + ": " +
                    XML_ErrorString(XML_GetErrorCode(walk.parser));
        return run;
    }
    LineOptions explained = options;
    explained.explain = true;
    const auto warn = [&run](const DateElement &date, std::string_view words,
                             std::string_view text) {
        run.warnings.append("riga ").append(std::to_string(date.line)).append(": avviso: ");
        if (!words.empty())
            run.warnings.append(Quoted(words)).append(": ");
        run.warnings.append(text).append("\n");
    };
    std::size_t copied = 0;
    for (const DateElement &date : walk.dates) {
        const std::string words = SpacedWords(date.text);
        if (!date.leftAlone.empty()) {
            warn(date, words, date.leftAlone);
            continue;
        }
        if (words.empty())
            continue;
        const DatedAnswer answer = LatinToModernDated(words, explained);
        ForEachLineOf(answer.warnings,
                      [&](std::string_view warning) { warn(date, words, warning); });
        if (answer.failed) {
            run.someFailed = true;
            warn(date, words, "non letta, lasciata com'è: " + answer.explanation);
            continue;
        }
        const IsoDates iso = IsoDatesOf(answer.dating);
        if (iso.gregorian.empty()) {
            warn(date, words,
                 answer.text + ", senza un anno che dia il giorno del calendario: lasciata com'è");
            continue;
        }
        if (date.hasWhen) {
            // An editor's when may give the year or the month alone: 1524, 1524-12.
            if (!Agrees(date.when, iso.gregorian))
                warn(date, words,
                     "when=\"" + date.when + "\", ma la data è il " + answer.text + ", when=\"" +
                         iso.gregorian + "\"");
            continue;
        }
        // A Julian day the editor gives is checked as a when is: a when added beside one that
        // disagrees would give the element two days.
        const std::string &julian = iso.julian.empty() ? iso.gregorian : iso.julian;
        if (!date.custom.empty() && (date.method.empty() || date.method == "#julian") &&
            !Agrees(date.custom, julian)) {
            warn(date, words,
                 "when-custom=\"" + date.custom + "\", ma la data è il " + answer.text +
                     ", when-custom=\"" + julian + "\": lasciata com'è");
            continue;
        }
        std::string attributes = " when=\"" + iso.gregorian + "\"";
        if (!iso.julian.empty() && !date.hasCustom)
            attributes += " when-custom=\"" + iso.julian + "\" datingMethod=\"#julian\"";
        // Into the start tag, before its closing ">".
        const std::size_t close = date.tagBegin + date.tagLength - 1;
        run.out.append(document.substr(copied, close - copied)).append(attributes);
        copied = close;
    }
    run.out.append(document.substr(copied));
    return run;
}

} // namespace tempidex
