/*
 * Maps an RTF control word's name to how a reader treats it: a kind from RtfWord and, for words
 * that stand for one character, that character. The table is built once on the first lookup and is
 * only read afterwards. A name that is not in the table gives a default-constructed RtfWordInfo.
 */
#include "rules/textboard/RtfControlWords.h"

#include <string_view>
#include <unordered_map>

namespace {

using Table = std::unordered_map<std::string_view, RtfWordInfo>;

// The names are string literals, so the string_view keys point to static storage and stay valid
// for as long as the table exists.
Table buildTable()
{
    Table t;
    // emplace keeps the first entry for a name, so a name added twice keeps its first kind; ch
    // stays 0 for every word that is not a character.
    const auto add = [&t](std::string_view name, RtfWord word, char16_t ch = 0) {
        t.emplace(name, RtfWordInfo{word, ch});
    };

    add("deff", RtfWord::DefaultFont);
    add("uc", RtfWord::UnicodeSkip);
    // Lookup uses the whole name, so u shares no entry with uc, ul or any other word that begins
    // with it.
    add("u", RtfWord::Unicode);
    add("bin", RtfWord::Binary);

    // Every name in the list that follows maps to SkippedDestination. A name should appear only
    // once in the whole table, because emplace ignores a second entry for the same name.
    add("fonttbl", RtfWord::FontTable);
    add("colortbl", RtfWord::ColorTable);
    // Destinations that hold no text of the document (or only a copy of it for old
    // readers, like \listtext and \pntext) and may appear without \*.
    for (std::string_view name : {"aftncn",
                                  "aftnsep",
                                  "aftnsepc",
                                  "annotation",
                                  "atnauthor",
                                  "atndate",
                                  "atnicn",
                                  "atnid",
                                  "atnparent",
                                  "atnref",
                                  "atntime",
                                  "atrfend",
                                  "atrfstart",
                                  "author",
                                  "background",
                                  "bkmkend",
                                  "bkmkstart",
                                  "buptim",
                                  "category",
                                  "comment",
                                  "company",
                                  "creatim",
                                  "datafield",
                                  "datastore",
                                  "do",
                                  "doccomm",
                                  "docvar",
                                  "dptxbxtext",
                                  "falt",
                                  "fchars",
                                  "ffdeftext",
                                  "ffentrymcr",
                                  "ffexitmcr",
                                  "ffformat",
                                  "ffhelptext",
                                  "ffl",
                                  "ffname",
                                  "ffstattext",
                                  "file",
                                  "filetbl",
                                  "fldinst",
                                  "fldtype",
                                  "fname",
                                  "fontemb",
                                  "fontfile",
                                  "footer",
                                  "footerf",
                                  "footerl",
                                  "footerr",
                                  "footnote",
                                  "formfield",
                                  "ftncn",
                                  "ftnsep",
                                  "ftnsepc",
                                  "generator",
                                  "header",
                                  "headerf",
                                  "headerl",
                                  "headerr",
                                  "hlinkbase",
                                  "info",
                                  "keycode",
                                  "keywords",
                                  "latentstyles",
                                  "lchars",
                                  "levelnumbers",
                                  "leveltext",
                                  "lfolevel",
                                  "list",
                                  "listlevel",
                                  "listname",
                                  "listoverride",
                                  "listoverridetable",
                                  "listpicture",
                                  "liststylename",
                                  "listtable",
                                  "listtext",
                                  "manager",
                                  "nextfile",
                                  "nonshppict",
                                  "objalias",
                                  "objclass",
                                  "objdata",
                                  "object",
                                  "objname",
                                  "objsect",
                                  "objtime",
                                  "operator",
                                  "panose",
                                  "pgdsctbl",
                                  "pict",
                                  "pn",
                                  "pnseclvl",
                                  "pntext",
                                  "pntxta",
                                  "pntxtb",
                                  "printim",
                                  "private",
                                  "revtbl",
                                  "revtim",
                                  "rsidtbl",
                                  "rxe",
                                  "shp",
                                  "shpinst",
                                  "shppict",
                                  "shprslt",
                                  "shptxt",
                                  "sp",
                                  "stylesheet",
                                  "subject",
                                  "tc",
                                  "template",
                                  "themedata",
                                  "title",
                                  "txe",
                                  "userprops",
                                  "xe",
                                  "xmlnstbl"})
        add(name, RtfWord::SkippedDestination);

    // Words found inside the font and colour tables: a font's charset and a colour's three
    // components.
    add("fcharset", RtfWord::FontCharset);
    add("red", RtfWord::Red);
    add("green", RtfWord::Green);
    add("blue", RtfWord::Blue);

    // Character formatting words, each with its own kind; plain stays apart from ParagraphDefault,
    // which pard gets further down.
    add("plain", RtfWord::Plain);
    add("f", RtfWord::Font);
    add("fs", RtfWord::FontSize);
    add("b", RtfWord::Bold);
    add("i", RtfWord::Italic);
    // Every underline style maps to the single Underline kind, so the style itself is not kept;
    // only ulnone turns underlining off.
    for (std::string_view name :
         {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
          "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
        add(name, RtfWord::Underline);
    add("ulnone", RtfWord::UnderlineNone);
    add("strike", RtfWord::Strike);
    // striked shares Strike with strike, so a double strikethrough reads as a single one.
    add("striked", RtfWord::Strike);
    add("cf", RtfWord::Color);

    add("pard", RtfWord::ParagraphDefault);
    add("ql", RtfWord::AlignLeft);
    // Justified and distributed alignment both read as left alignment; only right and centre keep
    // kinds of their own.
    add("qj", RtfWord::AlignLeft);
    add("qd", RtfWord::AlignLeft);
    add("qr", RtfWord::AlignRight);
    add("qc", RtfWord::AlignCentre);

    // Line, page, section and row ends all become a paragraph break, and no kind tells them apart.
    for (std::string_view name : {"par", "line", "page", "sect", "row"})
        add(name, RtfWord::ParagraphBreak);
    // Character words carry the char16_t they stand for; tab and cell both give a tab, so the
    // cells of a table come out separated by tabs.
    add("tab", RtfWord::Character, u'\t');
    add("cell", RtfWord::Character, u'\t');
    // The remaining character words give dashes, spaces, a bullet, quotes and direction marks,
    // each one a single BMP code unit.
    add("emdash", RtfWord::Character, u'\u2014');
    add("endash", RtfWord::Character, u'\u2013');
    add("emspace", RtfWord::Character, u'\u2003');
    add("enspace", RtfWord::Character, u'\u2002');
    add("qmspace", RtfWord::Character, u'\u2005');
    add("bullet", RtfWord::Character, u'\u2022');
    add("lquote", RtfWord::Character, u'\u2018');
    add("rquote", RtfWord::Character, u'\u2019');
    add("ldblquote", RtfWord::Character, u'\u201C');
    add("rdblquote", RtfWord::Character, u'\u201D');
    add("zwj", RtfWord::Character, u'\u200D');
    add("zwnj", RtfWord::Character, u'\u200C');
    add("ltrmark", RtfWord::Character, u'\u200E');
    add("rtlmark", RtfWord::Character, u'\u200F');
    return t;
}

} // namespace

// Looks the name up by its exact bytes, case included.
RtfWordInfo rtfWordInfo(QByteArrayView name)
{
    // The function-local static is built once, on the first call, and C++ makes that
    // initialisation thread-safe; after that the table is only read.
    static const Table table = buildTable();
    // The view is built from the name's data and size, so the name needs no terminating zero and
    // every byte counts.
    const auto it = table.find(std::string_view(name.data(), std::size_t(name.size())));
    return it == table.end() ? RtfWordInfo{} : it->second;
}
