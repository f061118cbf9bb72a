/*
 * Turns the script at one position into a Token. A "<" followed by more text is tried against the
 * table's candidates for its next character, in table order, keeping only those whose prefix
 * matches; each candidate fills a fresh Token and the first that fits wins. Date and time names
 * are tried after the table. Anything else, like any character other than "<", becomes a
 * one-character Literal. FindMatchingEndRep scans the raw text for repeat tags rather than tokens.
 */
#include "player/recogniser.h"

#include "player/date_time_formats.h"
#include "player/recogniser_detail.h"
#include "player/token_table.h"

namespace {

using recogniser_detail::ParseCoordinate;
using recogniser_detail::ParseDecimal;
using recogniser_detail::ParseDigits;
using recogniser_detail::TextEnd;
using recogniser_detail::TokenEndAfterText;

// Reads the digit, coordinate and decimal fields of `spec` from `rest` (the script from the "<").
// A field that does not fit, or digits that are not digits, make the token unrecognised.
bool ReadNumericFields(std::string_view rest, const TokenSpec& spec, Token& t) {
    // n is the next free slot of numbers: Digits and Coordinate fields fill slots in spec order,
    // while a Decimal field goes to t.decimal.
    std::size_t n = 0;
    for (const FieldSpec& f : spec.fields) {
        if (f.kind == FieldKind::None || f.kind == FieldKind::Text) continue;
        // Checked before substr, so a short script rejects the token instead of yielding a
        // shortened field.
        if (f.offset + f.width > rest.size()) return false;
        const std::string_view field = rest.substr(f.offset, f.width);
        if (f.kind == FieldKind::Decimal) {
            t.decimal = ParseDecimal(field);
            continue;
        }
        const auto value = f.kind == FieldKind::Digits ? ParseDigits(field) : ParseCoordinate(field);
        if (!value) return false;
        t.numbers[n++] = *value;
    }
    return true;
}

bool RecogniseFixed(std::string_view rest, const TokenSpec& spec, Token& t) {
    if (rest.size() < spec.length) return false;
    // FixedStrict tokens must also end in ">".
    if (spec.form == TokenForm::FixedStrict && rest[spec.length - 1] != '>') return false;
    // The view is cut to the token's length, so no field can read past the token.
    if (!ReadNumericFields(rest.substr(0, spec.length), spec, t)) return false;
    t.length = spec.length;
    return true;
}

const FieldSpec* TextField(const TokenSpec& spec) {
    for (const FieldSpec& f : spec.fields)
        if (f.kind == FieldKind::Text) return &f;
    return nullptr;
}

// Fixed fields, then a text that runs to the next ">" (or the end of the script).
bool RecogniseEndsAtGt(std::string_view rest, const TokenSpec& spec, Token& t) {
    if (!ReadNumericFields(rest, spec, t)) return false;
    const FieldSpec* text = TextField(spec);
    // A text starting exactly at the end of rest is allowed and is empty.
    if (text == nullptr || text->offset > rest.size()) return false;
    const std::size_t end = TextEnd(rest, text->offset);
    t.texts[0] = rest.substr(text->offset, end - text->offset);
    // e.g. a text at offset 5 with ">" at 12 gives texts[0] 7 characters and a length of 13; with
    // no ">", the token runs to the end.
    t.length = TokenEndAfterText(rest, end);
    return true;
}

bool RecogniseWithSpec(std::string_view rest, const TokenSpec& spec, Token& t) {
    switch (spec.form) {
        case TokenForm::Fixed:
        case TokenForm::FixedStrict: return RecogniseFixed(rest, spec, t);
        case TokenForm::EndsAtGt: return RecogniseEndsAtGt(rest, spec, t);
        case TokenForm::Special: return recogniser_detail::RecogniseSpecial(rest, spec, t);
    }
    return false;
}

bool IsDateOrTimeStart(char c) { return c == 'M' || c == 'D' || c == 'Y' || c == 'h' || c == 'm' || c == 's'; }

// "<", a date name, "{", a flag, then "}>" (short) or a direction, three digits of days and "}>" (long).
bool RecogniseDate(std::string_view rest, Token& t) {
    // Positions for a two-character name: "{" at 3 and the flag at 4. The short form has ">" at 6
    // and length 7; the long form has the direction at 5, days at 6 to 8, ">" at 10 and length 11.
    for (std::size_t i = 0; i < kDateFormatNames.size(); ++i) {
        const std::string_view name = kDateFormatNames[i];
        if (rest.substr(1, name.size()) != name) continue;
        const std::size_t brace = 1 + name.size();
        if (brace >= rest.size() || rest[brace] != '{') continue;
        const std::size_t flag = brace + 1;
        // Once a name and its "{" match, any failure ends the date search instead of trying later
        // names.
        if (flag >= rest.size()) return false;
        t.id = TokenId::Date;
        // format is the 1-based index into kDateFormatNames.
        t.format = static_cast<std::uint8_t>(i + 1);
        t.zerosFlag = rest[flag];
        // The short form checks only the ">", not the character between the flag and ">".
        if (flag + 2 < rest.size() && rest[flag + 2] == '>') {
            t.length = flag + 3;
            return true;
        }
        const std::size_t close = flag + 6;
        if (close >= rest.size() || rest[close] != '>') return false;
        const auto days = ParseDigits(rest.substr(flag + 2, 3));
        if (!days) return false;
        t.longForm = true;
        // Any direction other than 'P' counts as future.
        t.past = rest[flag + 1] == 'P';
        t.days = *days;
        t.length = close + 1;
        return true;
    }
    return false;
}

// "<", a time name, then "{Y}>" or "{N}>".
bool RecogniseTime(std::string_view rest, Token& t) {
    for (std::size_t i = 0; i < kTimeFormatNames.size(); ++i) {
        const std::string_view name = kTimeFormatNames[i];
        if (rest.substr(1, name.size()) != name) continue;
        // substr clamps, so a script that ends early yields a shorter tail, which fails the
        // comparison.
        const std::string_view tail = rest.substr(1 + name.size(), 4);
        if (tail != "{Y}>" && tail != "{N}>") continue;
        t.id = TokenId::Time;
        t.format = static_cast<std::uint8_t>(i + 1);
        t.zerosFlag = tail[1];
        // e.g. a three-character name gives length 8.
        t.length = 1 + name.size() + 4;
        return true;
    }
    return false;
}

bool RecogniseDateOrTime(std::string_view rest, Token& t) {
    if (rest.size() < 2 || !IsDateOrTimeStart(rest[1])) return false;
    // Works on a copy, so a failed date or time attempt leaves t as given.
    Token found = t;
    if (RecogniseDate(rest, found) || RecogniseTime(rest, found)) {
        found.family = TokenFamily::DateTime;
        t = found;
        return true;
    }
    return false;
}

Token Literal(std::string_view script, std::size_t pos) {
    Token t;
    t.start = pos;
    // A carriage return followed by a line feed is one literal of length 2; a lone carriage return
    // or any other character has length 1.
    t.length = script[pos] == '\r' && pos + 1 < script.size() && script[pos + 1] == '\n' ? 2 : 1;
    return t;
}

bool StartsWith(std::string_view script, std::size_t pos, std::string_view prefix) {
    return script.substr(pos, prefix.size()) == prefix;
}

}  // namespace

Token Recognise(std::string_view script, std::size_t pos) {
    // A "<" at the last position is a literal too.
    if (pos >= script.size() || script[pos] != '<' || pos + 1 >= script.size()) return Literal(script, pos);
    const std::string_view rest = script.substr(pos);
    for (const TokenSpec* spec : TokenCandidates(rest[1])) {
        if (!rest.starts_with(spec->prefix)) continue;
        // Each candidate gets a fresh Token, so fields filled by a rejected spec do not carry
        // over.
        Token t;
        t.start = pos;
        t.spec = spec;
        t.id = spec->id;
        t.family = spec->family;
        t.value = spec->value;
        if (RecogniseWithSpec(rest, *spec, t)) return t;
    }
    Token t;
    t.start = pos;
    if (RecogniseDateOrTime(rest, t)) return t;
    return Literal(script, pos);
}

std::optional<std::size_t> FindMatchingEndRep(std::string_view script, std::size_t from) {
    std::size_t open = 0;
    // Example: from just after an opening "<REP:", the text "<REP:2>a<ENDREP>b<ENDREP>" raises
    // open to 1 at the inner "<REP:", drops it to 0 at the first "<ENDREP>", and returns the
    // second. Tags inside texts count too.
    for (std::size_t i = script.find('<', from); i != std::string_view::npos; i = script.find('<', i + 1)) {
        if (StartsWith(script, i, "<ENDREP>")) {
            if (open == 0) return i;
            --open;
        } else if (StartsWith(script, i, "<REP:") || StartsWith(script, i, "<REPEAT:") ||
                   StartsWith(script, i, "<PROMPTREP>")) {
            ++open;
        }
    }
    // No matching "<ENDREP>" before the end of the script.
    return std::nullopt;
}

// substr clamps, so shorter texts come back whole.
std::string_view PlayerText(std::string_view text) { return text.substr(0, 255); }
