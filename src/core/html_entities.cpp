/*
 * Resolves a named HTML entity to its decimal character code, using a constant table of rows and a
 * hash index built over it on the first lookup. Row order matters only where a name is repeated,
 * because the index keeps the earlier row. HtmlToText sends each candidate from its "&" through
 * the ";" and writes the code back as a numeric reference, which a later pass turns into a
 * character. So "&euml;" gives 235, then "&#235;", then the letter.
 */
#include "core/html_entities.h"

#include <unordered_map>

// The codes are those of HTML 4, except five: a non-breaking space is read as a plain space,
// the bullet as "*" and the minus sign as "-", and "&circ;" and "&tilde;" stand first as the
// Windows-1252 positions of those accents (0x88, 0x98), which shadow their later HTML 4 rows.
const std::array<THtmlEntity, 134> HtmlEntityTable = {{
    {u"&nbsp;", 32},     {u"&quot;", 34},     {u"&amp;", 38},      {u"&bull;", 42},
    {u"&minus;", 45},    {u"&lt;", 60},       {u"&gt;", 62},       {u"&circ;", 136},
    {u"&tilde;", 152},   {u"&iexcl;", 161},   {u"&curren;", 164},  {u"&cent;", 162},
    {u"&pound;", 163},   {u"&yen;", 165},     {u"&brvbar;", 166},  {u"&sect;", 167},
    {u"&uml;", 168},     {u"&copy;", 169},    {u"&ordf;", 170},    {u"&laquo;", 171},
    {u"&not;", 172},     {u"&shy;", 173},     {u"&reg;", 174},     {u"&trade;", 8482},
    {u"&macr;", 175},    {u"&deg;", 176},     {u"&plusmn;", 177},  {u"&sup2;", 178},
    {u"&sup3;", 179},    {u"&acute;", 180},   {u"&micro;", 181},   {u"&para;", 182},
    {u"&middot;", 183},  {u"&cedil;", 184},   {u"&sup1;", 185},    {u"&ordm;", 186},
    {u"&raquo;", 187},   {u"&frac14;", 188},  {u"&frac12;", 189},  {u"&frac34;", 190},
    {u"&iquest;", 191},  {u"&times;", 215},   {u"&divide;", 247},  {u"&Agrave;", 192},
    {u"&Aacute;", 193},  {u"&Acirc;", 194},   {u"&Atilde;", 195},  {u"&Auml;", 196},
    {u"&Aring;", 197},   {u"&AElig;", 198},   {u"&Ccedil;", 199},  {u"&Egrave;", 200},
    {u"&Eacute;", 201},  {u"&Ecirc;", 202},   {u"&Euml;", 203},    {u"&Igrave;", 204},
    {u"&Iacute;", 205},  {u"&Icirc;", 206},   {u"&Iuml;", 207},    {u"&ETH;", 208},
    {u"&Ntilde;", 209},  {u"&Ograve;", 210},  {u"&Oacute;", 211},  {u"&Ocirc;", 212},
    {u"&Otilde;", 213},  {u"&Ouml;", 214},    {u"&Oslash;", 216},  {u"&Ugrave;", 217},
    {u"&Uacute;", 218},  {u"&Ucirc;", 219},   {u"&Uuml;", 220},    {u"&Yacute;", 221},
    {u"&THORN;", 222},   {u"&szlig;", 223},   {u"&agrave;", 224},  {u"&aacute;", 225},
    {u"&acirc;", 226},   {u"&atilde;", 227},  {u"&auml;", 228},    {u"&aring;", 229},
    {u"&aelig;", 230},   {u"&ccedil;", 231},  {u"&egrave;", 232},  {u"&eacute;", 233},
    {u"&ecirc;", 234},   {u"&euml;", 235},    {u"&igrave;", 236},  {u"&iacute;", 237},
    {u"&icirc;", 238},   {u"&iuml;", 239},    {u"&eth;", 240},     {u"&ntilde;", 241},
    {u"&ograve;", 242},  {u"&oacute;", 243},  {u"&ocirc;", 244},   {u"&otilde;", 245},
    {u"&ouml;", 246},    {u"&oslash;", 248},  {u"&ugrave;", 249},  {u"&uacute;", 250},
    {u"&ucirc;", 251},   {u"&uuml;", 252},    {u"&yacute;", 253},  {u"&thorn;", 254},
    {u"&yuml;", 255},    {u"&OElig;", 338},   {u"&oelig;", 339},   {u"&Scaron;", 352},
    {u"&scaron;", 353},  {u"&Yuml;", 376},    {u"&circ;", 710},    {u"&tilde;", 732},
    {u"&ensp;", 8194},   {u"&emsp;", 8195},   {u"&thinsp;", 8201}, {u"&zwnj;", 8204},
    {u"&zwj;", 8205},    {u"&lrm;", 8206},    {u"&rlm;", 8207},    {u"&ndash;", 8211},
    {u"&mdash;", 8212},  {u"&lsquo;", 8216},  {u"&rsquo;", 8217},  {u"&sbquo;", 8218},
    {u"&ldquo;", 8220},  {u"&rdquo;", 8221},  {u"&bdquo;", 8222},  {u"&dagger;", 8224},
    {u"&Dagger;", 8225}, {u"&hellip;", 8230}, {u"&permil;", 8240}, {u"&lsaquo;", 8249},
    {u"&rsaquo;", 8250}, {u"&euro;", 8364},
}};

// The match is exact: "&Dagger;" gives 8225, "&dagger;" gives 8224, and "&NBSP;" or a name without
// its ";" gives -1.
int HtmlEntityCode(QStringView text) {
    // Built once, on the first call, and const from then on, so later calls only read it. The
    // language makes this initialization safe when threads make the first call together.
    static const auto index = [] {
        // The keys are views of the names in the table, not copies. This holds because those names
        // are string literals, which live as long as the program.
        std::unordered_map<std::u16string_view, int> map;
        map.reserve(HtmlEntityTable.size());
        // Going front to back decides the repeated names: "&circ;" is stored with 136, and its
        // later row with 710 is then ignored.
        for (const THtmlEntity& row : HtmlEntityTable)
            map.emplace(row.Name, row.Code); // keeps the first row of a repeated name
        return map;
    }();
    // The size is passed explicitly because text may be a slice of a longer string, with no
    // terminating zero after its ";".
    const auto it = index.find(std::u16string_view(text.utf16(), size_t(text.size())));
    // No code in the table is negative, so -1 can't be mistaken for one; the caller then keeps the
    // "&" as plain text.
    return it == index.end() ? -1 : it->second;
}
