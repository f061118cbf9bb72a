/*
 * Implements the shared finishing step of command dialog models and the option-only model, plus
 * the four dialogs' option lists. ChoiceDialogModel::Ok expands the chosen option's token with
 * BuildTheScript and requires exactly one script line. It then hands that line's kind to Finish,
 * which reads the token back into a LineRecord. Only when that read succeeds are result and line
 * set, so the token text and the editor's record always agree.
 */
#include "editor/command_dialog.h"

#include "editor/line_conversion.h"
#include "wizards/task_scripts.h"

// When the token cannot be read back as `kind`, both result and line are left as they were.
std::optional<Refusal> CommandDialogModel::Finish(const std::string& token, CommandKind kind) {
    const auto record = ReadBack(token, kind);
    if (!record) return Refusal{"These values cannot be written as a command.  Please correct.", 0};
    result = token;
    line = *record;
    return std::nullopt;
}

ChoiceDialogModel::ChoiceDialogModel(std::string_view caption_, std::vector<Option> options_)
    : caption(caption_), options(std::move(options_)) {}

// Writes the record back to its token and picks the option whose token matches exactly. When
// several match, the last one wins; when none matches, choice stays as it was.
void ChoiceDialogModel::Load(const LineRecord& record) {
    const std::string token = WriteLineToken(record);
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].token == token) choice = static_cast<int>(i);
}

std::optional<Refusal> ChoiceDialogModel::Ok() {
    // Cleared first, so any refusal below leaves result empty.
    result.clear();
    // Also catches a choice that was never set to a valid index, such as -1.
    if (choice < 0 || choice >= static_cast<int>(options.size())) return Refusal{"No option selected.", 0};
    const std::string token(options[static_cast<std::size_t>(choice)].token);
    std::vector<ScriptLine> lines;
    BuildTheScript(token, lines);
    // A token that expands to no lines or to several lines cannot be a single command.
    if (lines.size() != 1) return Refusal{"These values cannot be written as a command.  Please correct.", 0};
    return Finish(token, lines[0].record.kind);
}

// Each option is its caption, with & marking the accelerator, and the one token it writes.
ChoiceDialogModel KeysUpOrDownDialog() {
    return {"Keys Up Or Down",
            {{"C&ontrol Key Down", "<CTLD>"},
             {"Co&ntrol Key Up", "<CTLU>"},
             {"&Alt Key Down", "<ALTD>"},
             {"A&lt Key Up", "<ALTU>"},
             {"&Shift Key Down", "<SHFD>"},
             {"S&hift Key Up", "<SHFU>"},
             {"&Win Key Down", "<WIND>"},
             {"W&in Key Up", "<WINU>"}}};
}

ChoiceDialogModel DesktopDialog() {
    std::vector<ChoiceDialogModel::Option> options = {{"C&ascade", "<CASCDESK>"},
                                                      {"&Tile Vertically", "<TILVDESK>"},
                                                      {"Tile Hori&zontally", "<TILHDESK>"},
                                                      {"&Minimize All Windows", "<MINIDESK>"},
                                                      {"&Restore All Windows", "<RESTDESK>"},
                                                      {"&Suspend Computer", "<SUSPEND>"},
                                                      {"Undoc&k Computer", "<UNDOCK>"},
                                                      {"&Date and Time", "<RUNDT>"},
                                                      {"&Find Computers", "<RUNFC>"},
                                                      {"F&ind Files", "<RUNFF>"},
                                                      {"Run &Programs", "<RUNRP>"}};
    // The folders the shell opens, as the wizards offer them.
    for (const NamedToken& folder : kSpecialFolders) options.push_back({folder.name, folder.token});
    // The eleven fixed desktop actions come first, followed by one option per special folder.
    return {"Desktop", std::move(options)};
}

ChoiceDialogModel RebootDialog() {
    return {"Reboot or Shut Down",
            {{"&Logoff", "<LOGOFF>"},
             {"&Reboot", "<REBOOT>"},
             {"&Shut Down", "<SHUTDOWN>"},
             {"S&hut Down && Power Off", "<POWEROFF>"}}};
}

ChoiceDialogModel SpeakerDialog() {
    ChoiceDialogModel model{"Speaker Controls",
                            {{"Audio &Volume Off", "<AUDOFF>"},
                             {"Audio Volume On &Full", "<AUDON>"},
                             {"Move Audio Volume &Up", "<AUDUP>"},
                             {"Move Audo Volume &Down", "<AUDDOWN>"},
                             {"&Toggle Audio Mute", "<AUDMUTE>"},
                             {"Move Audio Balance to &Left", "<AUDLEFT>"},
                             {"Move Audio Balance to &Right", "<AUDRIGHT>"},
                             {"C&enter Audio Balance", "<AUDCENTER>"},
                             {"Move Treble Volume U&p", "<TREBUP>"},
                             {"Move Treble Volume Do&wn", "<TREBDOWN>"},
                             {"&MIDI Volume Off", "<MIDIOFF>"},
                             {"M&IDI Volume On Full", "<MIDION>"},
                             {"Move MIDI Volume Up", "<MIDIUP>"},
                             {"Move MIDI Volume Dow&n", "<MIDIDOWN>"},
                             {"To&ggle MIDI Mute", "<MIDIMUTE>"},
                             {"Move MIDI Balance to Left", "<MIDILEFT>"},
                             {"Move MIDI Balance to Right", "<MIDIRIGHT>"},
                             {"Center MIDI Balance", "<MIDICENTER>"},
                             {"Move &Bass Volume Up", "<BASSUP>"},
                             {"Move Ba&ss Volume Down", "<BASSDOWN>"}}};
    // Only this dialog sets offersSoundTest, so only its window gets the test button.
    model.offersSoundTest = true;
    return model;
}
