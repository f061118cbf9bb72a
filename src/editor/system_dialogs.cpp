/*
 * Holds the editing logic of several command dialogs, with no window code. Each model's Load reads
 * a parsed LineRecord into editable text and choices. Its Ok clears result, trims what was typed
 * and checks it. It then either returns a Refusal naming the field to correct, or builds the token
 * text and hands it, with a command kind, to Finish. Free text containing '>' is refused;
 * passwords are the exception, since they go through the password field encoding.
 */
#include "editor/system_dialogs.h"

#include <array>

#include "editor/date_time_examples.h"
#include "editor/line_numbers.h"
#include "player/date_time_formats.h"
#include "player/password_transform.h"

namespace {

bool HasGreaterThan(std::string_view text) { return text.find('>') != std::string_view::npos; }
std::int32_t I32(long long v) { return static_cast<std::int32_t>(v); }

constexpr std::array<std::string_view, 10> kCdHeads = {"<CDPLAY>",  "<CDSTOP>",  "<CDPAUSE>", "<CDNEXT>", "<CDPREV>",
                                                       "<CDEJECT>", "<CDCLOSE>", "<CDGOTO:",  "<CDSTEP:", "<CDBACK:"};
// Parallel to kCdHeads: the head at an index is written with the kind at the same index.
constexpr std::array<CommandKind, 10> kCdKinds = {56, 57, 58, 59, 60, 64, 65, 61, 62, 63};

}  // namespace

void CdDialogModel::Load(const LineRecord& record) {
    // A head that is not in the table leaves option unchanged.
    for (std::size_t i = 0; i < kCdHeads.size(); ++i)
        if (kCdHeads[i] == record.head) option = static_cast<Option>(i);
    // Only options from kGoTo onward carry a number in record.a.
    track = option >= kGoTo ? std::to_string(record.a) : "";
}

std::optional<Refusal> CdDialogModel::Ok() {
    result.clear();
    track = TrimBlanks(track);
    const auto i = static_cast<std::size_t>(option);
    // Options before kGoTo write their head alone, and the rest append a number and '>'. So the
    // heads ending in ':' must be the ones at or past kGoTo.
    if (option < kGoTo) return Finish(std::string(kCdHeads[i]), kCdKinds[i]);
    const auto n = WholeNumber(track);
    // Example: " 5 " trims to 5 and passes, while 0 or 100 is refused. The refusal uses the track
    // message for kGoTo and the seconds message for the other options.
    if (!n || *n <= 0 || *n > 99)
        return Refusal{option == kGoTo ? "Invalid track number specified.  Please correct."
                                       : "Invalid seconds specified.  Please correct.",
                       kTrack};
    return Finish(std::string(kCdHeads[i]) + Padded(I32(*n), 2) + ">", kCdKinds[i]);
}

void SystemControlsDialogModel::Load(const LineRecord& record) {
    if (record.head == "<SSON>")
        option = kScreenOn;
    else if (record.head == "<SSOFF>")
        option = kScreenOff;
    else if (record.head == "<SSTIME:")
        option = kScreenTimer;
    else if (record.head == "<KEYDEL:")
        option = kKeyDelay;
    else if (record.head == "<KEYSPD:")
        option = kKeySpeed;
    else if (record.head == "<WBSIZE:")
        option = kWinSize;
    else
        option = kDeskWall;
    // The range test treats every option ordered from kScreenTimer to kWinSize as carrying a
    // number.
    number = option >= kScreenTimer && option <= kWinSize ? std::to_string(record.a) : "";
    if (option != kDeskWall) return;
    track = record.text;
    // Any head other than the centre, stretch and position heads loads as kTile.
    wallpaper = record.head == "<WALLC:"   ? kCenter
                : record.head == "<WALLS:" ? kStretch
                : record.head == "<WALLP:" ? kPosition
                                           : kTile;
    if (wallpaper == kPosition) {
        xPos = std::to_string(record.a);
        yPos = std::to_string(record.b);
    }
}

std::optional<Refusal> SystemControlsDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    for (std::string* text : {&number, &track, &xPos, &yPos}) *text = TrimBlanks(*text);
    // Parsed once for all options, though only the four number options look at it.
    const auto n = WholeNumber(number);
    switch (option) {
        case kScreenOn: return Finish("<SSON>", 78);
        case kScreenOff: return Finish("<SSOFF>", 78);
        case kScreenTimer:
            if (!n || *n < 1 || *n > 60)
                return Refusal{"Invalid minutes specified.  Valid values or 1 to 60.  Please correct.", kNumber};
            return Finish("<SSTIME:" + Padded(I32(*n), 2) + ">", 78);
        case kKeyDelay:
            if (!n || *n < 0 || *n > 3)
                return Refusal{
                    "Invalid factor specified.  Valid values or 0 to 3.  0 = shortest delay.  Please correct.",
                    kNumber};
            return Finish("<KEYDEL:" + Padded(I32(*n), 1) + ">", 80);
        case kKeySpeed:
            if (!n || *n < 0 || *n > 31)
                return Refusal{
                    "Invalid factor specified.  Valid values or 0 to 31.  0 = slowest speed.  Please correct.",
                    kNumber};
            return Finish("<KEYSPD:" + Padded(I32(*n), 2) + ">", 79);
        case kWinSize:
            if (!n || *n < 1 || *n > 10)
                return Refusal{"Invalid value specified.  Valid values or 1 to 10.  Please correct.", kNumber};
            return Finish("<WBSIZE:" + Padded(I32(*n), 2) + ">", 82);
        case kDeskWall: break;
    }
    // The bitmap is checked before the coordinates, so a missing file is reported first. The token
    // stores the path that ShortFilePath returns, not the typed one.
    const auto bitmap = paths.ShortFilePath(track);
    if (!bitmap) return Refusal{"Specified bitmap file does not exist.  Please correct.", kTrack};
    if (wallpaper != kPosition) {
        const std::string_view head = wallpaper == kTile ? "<WALLT:" : wallpaper == kCenter ? "<WALLC:" : "<WALLS:";
        return Finish(std::string(head) + *bitmap + ">", 81);
    }
    const auto x = WholeNumber(xPos);
    if (!x || *x < 0 || *x > 9999) return Refusal{"Invalid X Coordinate specified. Please correct.", kXPos};
    const auto y = WholeNumber(yPos);
    if (!y || *y < 0 || *y > 9999) return Refusal{"Invalid Y Coordinate specified. Please correct.", kYPos};
    // Example: x 10 and y 20 give "<WALLP:", then both numbers through Padded at width 4 with a
    // comma between them, then the bitmap path straight after the y with no separator.
    return Finish("<WALLP:" + Padded(I32(*x), 4) + "," + Padded(I32(*y), 4) + *bitmap + ">", 81);
}

void PrinterDialogModel::Load(const LineRecord& record) {
    // The last printer equal to the record's text wins; no match keeps the current selection.
    for (std::size_t i = 0; i < printers.size(); ++i)
        if (printers[i] == record.text) selected = static_cast<int>(i);
}

std::optional<Refusal> PrinterDialogModel::Ok() {
    result.clear();
    if (selected < 0 || selected >= static_cast<int>(printers.size()))
        return Refusal{"No printer setting selected.", kSettingBox};
    const std::string& printer = printers[static_cast<std::size_t>(selected)];
    if (HasGreaterThan(printer)) return Refusal{std::string(kNoGreaterThan), kSettingBox};
    return Finish("<DEFPRT:" + printer + ">", 72);
}

std::string ScreenDialogModel::ModeText(const DisplayMode& mode) {
    const auto right4 = [](std::uint32_t n) {
        const std::string s = std::to_string(n);
        // Pads on the left to four places; longer numbers pass unchanged.
        return std::string(s.size() < 4 ? 4 - s.size() : 0, ' ') + s;
    };
    // A shift of 64 or more would be undefined, so such depths show 0 colours.
    const unsigned long long colours = mode.bitsPerPixel < 64 ? 1ULL << mode.bitsPerPixel : 0;
    // Example: 800 by 600 at 16 bits and 60 hertz reads " 800 x  600 65536 Colors  60 hertz".
    return right4(mode.width) + " x " + right4(mode.height) + " " + std::to_string(colours) + " Colors  " +
           std::to_string(mode.frequency) + " hertz";
}

std::optional<Refusal> ScreenDialogModel::Ok() {
    result.clear();
    // An index above 999 would not fit the three places of the token.
    if (selected < 0 || selected >= static_cast<int>(modes.size()) || selected > 999)
        return Refusal{"No display setting selected.", kSettingBox};
    return Finish("<SCREEN:" + Padded(selected, 3) + ">", 73);
}

std::vector<std::string> DateTimeDialogModel::FormatRows() const {
    std::vector<std::string> rows;
    for (const FormatSample& row : date ? DateFormatSamples() : TimeFormatSamples())
        rows.push_back(row.name + "  (" + row.example + ")");
    return rows;
}

void DateTimeDialogModel::Preset(const Settings& settings) {
    const std::int32_t last = date ? settings.LastDateFormat : settings.LastTimeFormat;
    const int count = static_cast<int>(date ? kDateFormatNames.size() : kTimeFormatNames.size());
    // Settings hold a 0-based index and the model a 1-based one. Example: a stored 2 presets
    // format 3, and a stored value outside the list presets 1.
    format = last >= 0 && last < count ? last + 1 : 1;
    suppress = (date ? settings.SuppressZerosInDate : settings.SuppressZerosInTime) != 0;
}

void DateTimeDialogModel::Remember(Settings& settings) const {
    const auto zeros = static_cast<std::uint8_t>(suppress ? 1 : 0);
    if (date) {
        // Stored back 0-based, the inverse of Preset.
        settings.LastDateFormat = format - 1;
        settings.SuppressZerosInDate = zeros;
    } else {
        settings.LastTimeFormat = format - 1;
        settings.SuppressZerosInTime = zeros;
    }
}

void DateTimeDialogModel::Load(const LineRecord& record) {
    date = record.isDate;
    format = record.format;
    // The record keeps whether leading zeros stay, while the model keeps whether they are
    // suppressed, hence the negation.
    suppress = !record.leadingZeros;
    days = std::to_string(record.a);
    past = record.past;
}

std::optional<Refusal> DateTimeDialogModel::Ok() {
    result.clear();
    days = TrimBlanks(days);
    const int count = static_cast<int>(date ? kDateFormatNames.size() : kTimeFormatNames.size());
    if (format < 1 || format > count) return Refusal{"No format selected.", kTheFormat};
    // Y keeps leading zeros and N suppresses them.
    const std::string zeros = suppress ? "N" : "Y";
    if (!date)
        return Finish("<" + std::string(kTimeFormatNames[static_cast<std::size_t>(format - 1)]) + "{" + zeros + "}>",
                      3);
    // Three digits of days: anything else would not be read back as a date.
    const auto n = days.empty() ? std::optional<long long>(0) : WholeNumber(days);
    if (!n || *n < 0 || *n > 999) return Refusal{"Days must be a number from 0 to 999.  Please correct.", kDays};
    // Example: a past date with 7 days and zeros kept gives "<", the format name, "{YP", 7 through
    // Padded at width 3, and then "}>".
    return Finish("<" + std::string(kDateFormatNames[static_cast<std::size_t>(format - 1)]) + "{" + zeros +
                      (past ? "P" : "F") + Padded(I32(*n), 3) + "}>",
                  2);
}

void TextBoxDialogModel::Load(const LineRecord& record) {
    header = record.text;
    contents = record.text2;
}

std::optional<Refusal> TextBoxDialogModel::Ok() {
    result.clear();
    header = TrimBlanks(header);
    contents = TrimBlanks(contents);
    // The header is checked first, so when both fields hold a '>' only the header is named.
    if (HasGreaterThan(header)) return Refusal{std::string(kNoGreaterThan), kHeader};
    if (HasGreaterThan(contents)) return Refusal{std::string(kNoGreaterThan), kContents};
    return Finish("<TBOX:<HEAD:" + header + ">" + contents + ">", 54);
}

// Every password can be stored: the token's password field escapes the ">" that the
// transform makes of a "W" (the rule the player reads it by).
std::string PasswordForToken(std::string_view typed) { return EncodePasswordField(typed); }

void NetworkDialogModel::Load(const LineRecord& record) {
    // The inverse of the kinds that Ok writes: 53 for a disconnect, 83 for a toggle and 52 for a
    // connect.
    option = record.kind == 53 ? kDisconnect : record.kind == 83 ? kToggle : kConnect;
    makePerm = record.persistent;
    forceDisc = record.force;
    dispStatus = record.showResult;
    // text follows the layout Ok writes: the drive letter, a colon and then the path, so the path
    // starts at index 2.
    if (!record.text.empty()) drive = record.text[0];
    progPath = record.text.size() > 2 ? record.text.substr(2) : "";
    logName = record.text2;
    logPass = DecodePasswordField(record.text3);
    // Blank credentials on a connect or toggle mean the default login was used.
    useDefault = option != kDisconnect && logName.empty() && logPass.empty();
}

std::optional<Refusal> NetworkDialogModel::Ok() {
    result.clear();
    progPath = TrimBlanks(progPath);
    logName = TrimBlanks(logName);
    const bool upper = drive >= 'A' && drive <= 'Z', lower = drive >= 'a' && drive <= 'z';
    if (!upper && !lower) return Refusal{"No drive letter selected.", kDriveBox};
    const std::string driveItem = std::string(1, drive) + ":";
    const std::string status = dispStatus ? "S:" : ":";
    // A disconnect needs only the drive. Example: permanent, not forced and with status, on drive
    // X, gives "<NWDPS:X:>".
    if (option == kDisconnect)
        return Finish("<NWD" + std::string(makePerm ? "P" : "") + (forceDisc ? "F" : "") + status + driveItem + ">",
                      53);
    if (progPath.empty()) return Refusal{"No network path has been entered.  Please correct.", kProgPath};
    if (HasGreaterThan(progPath)) return Refusal{std::string(kNoGreaterThan), kProgPath};
    // Clears any typed credentials, so the default login writes empty name and password fields.
    if (useDefault) logName.clear(), logPass.clear();
    if (HasGreaterThan(logName)) return Refusal{std::string(kNoGreaterThan), kLogName};
    // The password is not tested for '>', because PasswordForToken encodes it.
    const std::string stored = PasswordForToken(logPass);
    const std::string head = option == kToggle ? "<NWT" : "<NWC";
    // forceDisc is not written for a connect or a toggle.
    return Finish(head + (makePerm ? "P" : "") + status + "<NAME:" + logName + "><PASS:" + stored + ">" + driveItem +
                      progPath + ">",
                  option == kToggle ? 83 : 52);
}

void DialUpDialogModel::Load(const LineRecord& record) {
    // Any other head loads as a dial.
    hangUp = record.head == "<HANG>";
    // The last phone book entry equal to the record's text wins; no match keeps the current
    // selection.
    for (std::size_t i = 0; i < phoneList.size(); ++i)
        if (phoneList[i] == record.text) selected = static_cast<int>(i);
    userName = record.text2;
    password = DecodePasswordField(record.text3);
}

std::optional<Refusal> DialUpDialogModel::Ok() {
    result.clear();
    // Hanging up writes its head alone, before any field is checked; dialling and hanging up share
    // kind 94.
    if (hangUp) return Finish("<HANG>", 94);
    userName = TrimBlanks(userName);
    if (selected < 0 || selected >= static_cast<int>(phoneList.size()))
        return Refusal{"No phone book entry has been selected.", kPhoneList};
    const std::string& entry = phoneList[static_cast<std::size_t>(selected)];
    if (HasGreaterThan(entry)) return Refusal{std::string(kNoGreaterThan), kPhoneList};
    if (HasGreaterThan(userName)) return Refusal{std::string(kNoGreaterThan), kUserName};
    return Finish("<DIAL:<NAME:" + userName + "><PASS:" + PasswordForToken(password) + ">" + entry + ">", 94);
}
