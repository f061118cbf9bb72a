/*
 * Converts each timing dialog's fields to and from its script token. Load fills the text fields
 * from a parsed LineRecord. Ok trims them, checks ranges, and hands the token text and a kind
 * number to Finish, or returns a Refusal naming the field to correct. Seconds and playback factors
 * are held as whole hundredths and shown with two decimals.
 */
#include "editor/timing_dialogs.h"

#include "editor/line_numbers.h"

namespace {

constexpr std::string_view kAboveZero = "Value must be greater than zero.";

// Turns whole hundredths into seconds text, the whole part, then a point, then the two-place
// remainder: 1250 shows as 12.50.
std::string HundredthsShown(std::int32_t hundredths) {
    return std::to_string(hundredths / 100) + "." + Padded(hundredths % 100, 2);
}

}  // namespace

void DelayDialogModel::Load(const LineRecord& record) {
    // The head picks the unit; field a holds milliseconds or hundredths of a second to match.
    milliseconds = record.head == "<MSD:";
    seconds = milliseconds ? std::to_string(record.a) : HundredthsShown(record.a);
}

std::optional<Refusal> DelayDialogModel::Ok() {
    result.clear();
    seconds = TrimBlanks(seconds);
    if (milliseconds) {
        const auto ms = WholeNumber(seconds);
        // Milliseconds run from 1 to 9999 and are padded to four places.
        if (!ms || *ms <= 0) return Refusal{std::string(kAboveZero), kSeconds};
        if (*ms >= 10000) return Refusal{"Value must be less than 9999.", kSeconds};
        return Finish("<MSD:" + Padded(static_cast<std::int32_t>(*ms), 4) + ">", 4);
    }
    // Checked after rounding to the token's two decimals, so 0.001 is not written as a zero delay.
    const auto hundredths = Hundredths(seconds);
    // 6000 hundredths is the 60-second ceiling.
    if (!hundredths || *hundredths <= 0 || *hundredths > 6000)
        return Refusal{"Value must be greater than zero and no larger than 60.", kSeconds};
    return Finish("<DELAY:" + HundredthsText(*hundredths) + ">", 4);
}

void SpeedDialogModel::Load(const LineRecord& record) {
    // Kind 50 is the macro playback factor in hundredths and kind 9 the mouse speed; any other
    // kind is read as keyboard speed, which Ok writes as kind 8.
    option = record.kind == 50 ? kMacro : record.kind == 9 ? kMouse : kKeyboard;
    count = option == kMacro ? HundredthsShown(record.a) : std::to_string(record.a);
}

std::optional<Refusal> SpeedDialogModel::Ok() {
    result.clear();
    count = TrimBlanks(count);
    if (option == kMacro) {
        const auto factor = Hundredths(count);
        if (!factor || *factor < 0) return Refusal{"Value must be zero or greater.", kCount};
        // The token holds five characters: 99.99 at most.
        if (*factor > 9999) return Refusal{"Value must be less than 100.", kCount};
        return Finish("<SPEED:" + HundredthsText(*factor) + ">", 50);
    }
    const auto ms = WholeNumber(count);
    if (!ms || *ms < 0) return Refusal{"Value must be zero or greater.", kCount};
    if (*ms > 9999) return Refusal{"Value must be less than 9999.", kCount};
    const std::string head = option == kMouse ? "<SPMSE:" : "<SPKEY:";
    return Finish(head + Padded(static_cast<std::int32_t>(*ms), 4) + ">", option == kMouse ? 9 : 8);
}

void RepeatDialogModel::Load(const LineRecord& record) {
    // Kinds 45, 7 and 32 carry no number or one; every other kind is read as a start repeat with
    // count, start and step in a, b and c.
    switch (record.kind) {
        case 45: option = kPromptRepeat; return;
        case 7: option = kEndRepeat; return;
        case 32:
            option = kCounter;
            count = std::to_string(record.a);
            return;
        default:
            option = kStartRepeat;
            count = std::to_string(record.a);
            start = std::to_string(record.b);
            step = std::to_string(record.c);
    }
}

std::optional<Refusal> RepeatDialogModel::Ok() {
    result.clear();
    count = TrimBlanks(count);
    start = TrimBlanks(start);
    step = TrimBlanks(step);
    switch (option) {
        case kPromptRepeat: return Finish("<PROMPTREP>", 45);
        case kEndRepeat: return Finish("<ENDREP>", 7);
        case kCounter: {
            const auto width = WholeNumber(count);
            if (!width || *width < 1 || *width > 4) return Refusal{"Width must be between 1 and 4.", kCount};
            return Finish("<" + std::string(static_cast<std::size_t>(*width), 'I') + ">", 32);
        }
        // A start repeat leaves the switch and is checked below.
        case kStartRepeat: break;
    }
    const auto n = WholeNumber(count);
    if (!n || *n <= 0) return Refusal{std::string(kAboveZero), kCount};
    if (*n > 9999) return Refusal{"Value must be less than 9999.", kCount};
    // The counter fields hold six digits and no sign.
    const auto from = WholeNumber(start);
    // Zero is a valid start or step; only negatives and seven-digit values are refused.
    if (!from || *from < 0 || *from > 999999)
        return Refusal{"Invalid start counter specified.  Please Correct.", kStart};
    const auto by = WholeNumber(step);
    if (!by || *by < 0 || *by > 999999) return Refusal{"Invalid step counter specified.  Please Correct.", kStep};
    return Finish("<REP:" + Padded(static_cast<std::int32_t>(*n), 4) + ":" +
                      Padded(static_cast<std::int32_t>(*from), 6) + ":" + Padded(static_cast<std::int32_t>(*by), 6) +
                      ">",
                  6);
}

void PauseDialogModel::Load(const LineRecord& record) {
    // Any head other than the bare <PAUSE> is the positioned form with top, left and a message.
    complex = record.head != "<PAUSE>";
    // The bare form keeps whatever top, left and message the model already held.
    if (!complex) return;
    top = std::to_string(record.a);
    left = std::to_string(record.b);
    message = record.text;
}

std::optional<Refusal> PauseDialogModel::Ok() {
    result.clear();
    top = TrimBlanks(top);
    left = TrimBlanks(left);
    message = TrimBlanks(message);
    // The bare pause skips every check on the other fields.
    if (!complex) return Finish("<PAUSE>", 5);
    const auto y = WholeNumber(top);
    if (!y || *y < 0 || *y > 999) return Refusal{"Invalid Top Window Coordinate entered.  Please correct.", kTop};
    const auto x = WholeNumber(left);
    if (!x || *x < 0 || *x > 999) return Refusal{"Invalid Left Window Coordinate entered.  Please correct.", kLeft};
    // A '>' in the message would close the token early.
    if (message.find('>') != std::string::npos) return Refusal{std::string(kNoGreaterThan), kMessage};
    // The message follows the three-place left coordinate with no separator between them.
    return Finish("<PAUSE:" + Padded(static_cast<std::int32_t>(*y), 3) + "," +
                      Padded(static_cast<std::int32_t>(*x), 3) + message + ">",
                  5);
}

std::optional<Refusal> RemarkDialogModel::Ok() {
    result.clear();
    comments = TrimBlanks(comments);
    if (comments.find('>') != std::string::npos) return Refusal{std::string(kNoGreaterThan), kComments};
    return Finish("<REM:" + comments + ">", 29);
}
