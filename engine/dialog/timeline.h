// Dialog timelines: the JSON format, its in-memory form, and the loader that validates it.
//
// A timeline is content/timelines/NAME.json; NAME may hold folders ("TRAD/ENG/Gameover" is the
// English twin of "Gameover"). The file is one object:
//
//   { "events": [ EVENT, ... ] }
//
// Each EVENT is an object with a "type" and the fields of that type; an optional "comment"
// (text) is allowed everywhere and ignored. Any other key is an error.
//
//   {"type": "text", "text": T, "speaker": S?, "portrait": P?}
//       Shows T in the dialog box (with S as the speaker's name, P as a picture path under
//       content/, such as "sprites/portraits/tonton.png") and waits for the player.
//   {"type": "choice", "options": [OPTION, ...], "text": T?, "speaker": S?}
//       Shows the options (1 to 10) below T, or below the line shown before when T is absent,
//       and waits for the player's pick. OPTION is
//         {"label": L, "emit": STRING?, "events": [EVENT, ...]?, "if": CONDITION?}
//       The picked option first emits STRING (when given), then runs its events, then the
//       timeline goes on after the choice. An option whose condition fails is not shown; when
//       none is shown the choice is skipped.
//   {"type": "if", "condition": CONDITION, "then": [EVENT, ...]?, "else": [EVENT, ...]?}
//   {"type": "set", "var": PATH, "value": TEXT | NUMBER | null}       null unsets the variable
//   {"type": "add", "var": PATH, "value": NUMBER}
//       Adds to the variable read as a number (unset and empty text read 0). A variable that
//       held text keeps holding text ("5" + 1 gives "6").
//   {"type": "emit", "string": STRING}       sends STRING to the dialog's listener
//   {"type": "jump", "timeline": NAME}       goes on with another timeline (no return)
//   {"type": "scene", "scene": NAME}         asks for a scene change (at the end of the frame);
//                                            the timeline goes on meanwhile
//   {"type": "wait", "seconds": S}           0 < S <= 600; the box is hidden meanwhile
//   {"type": "save", "slot": NAME?}          stores the variables in a save slot ("" default)
//   {"type": "end"}                          ends the timeline
//
// CONDITION is {"var": PATH, "op": OP, "value": TEXT | NUMBER} with OP one of "==", "!=", "<",
// "<=", ">", ">=", or {"var": PATH, "op": "set" | "unset"} (no value). A number value compares
// the variable as a number (unset and empty text read 0; text that is no number makes every
// comparison false but "!="); a text value compares the variable's text and allows only "=="
// and "!=".
//
// Texts ("text", "label") may name variables as "{Path}": replaced by the variable's text when
// the line is shown ("{{" writes a brace).
//
// Validation on load: an unknown type or key, a missing or mistyped field, a jump to a timeline
// that does not exist, or a bad condition is an error naming the file and the event
// ("events[2].options[0].events[1]"). Files over 1 MiB, nesting deeper than 32 event lists and
// more than 20000 events are refused.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mir {

class DialogVariables;

struct DialogCondition {
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge, IsSet, IsUnset };
    std::string var;
    Op op = Op::Eq;
    Value value;  // text or number; nil for IsSet / IsUnset
    bool evaluate(const DialogVariables& vars) const;
};

struct DialogEvent;
using DialogEventList = std::vector<DialogEvent>;

struct DialogOption {
    std::string label;
    std::optional<DialogCondition> condition;
    std::optional<std::string> emit;
    DialogEventList events;
};

struct DialogEvent {
    enum class Kind { Text, Choice, If, Set, Add, Emit, Jump, Scene, Wait, Save, End };
    Kind kind = Kind::End;
    std::string where;  // "events[3]" path inside the file, for messages

    std::string speaker, portrait, text;  // Text; Choice (prompt, may be empty)
    std::vector<DialogOption> options;    // Choice
    DialogCondition condition;            // If
    DialogEventList then_events, else_events;
    std::string var;     // Set, Add
    Value value;         // Set (text, number or nil), Add (number)
    std::string target;  // Emit: string; Jump: timeline; Scene: scene; Save: slot
    double seconds = 0;  // Wait
};

struct DialogTimeline {
    std::string name;  // "TRAD/ENG/Gameover"
    std::string file;  // the path it was read from, for messages
    DialogEventList events;

    // "ENG" for timelines under "TRAD/ENG/", "FR" otherwise.
    std::string language() const;
    // What the timeline does to the game, in file order, walking every branch: "emit:S",
    // "jump:NAME" and "scene:NAME" entries. Jump names are given in French ("TRAD/ENG/" removed)
    // so a French timeline and its English twin compare equal.
    std::vector<std::string> behaviour() const;
};

using DialogTimelinePtr = std::shared_ptr<const DialogTimeline>;

// The English prefix and the name of the English twin of a French timeline.
inline constexpr const char* kEnglishTimelinePrefix = "TRAD/ENG/";
std::string english_timeline_name(const std::string& french);
// The French name of a timeline (the prefix removed when present).
std::string french_timeline_name(const std::string& name);

struct DialogLoadResult {
    DialogTimelinePtr timeline;  // null on failure
    bool missing = false;        // the file does not exist (as opposed to a broken one)
    std::string error;           // one line naming the file (and the event) on failure
};

// Parses and validates a timeline from its JSON text. `timeline_exists` answers whether a jump
// target exists; `file` names the source in messages.
DialogLoadResult parse_dialog_timeline(const std::string& name, const std::string& file, const std::string& json_text,
                                       const std::function<bool(const std::string&)>& timeline_exists);

// Reads content/timelines/NAME.json (names with "..", an absolute root or a backslash are
// refused) and parses it; jump targets are looked up in the same folder.
DialogLoadResult load_dialog_timeline(const std::string& name);
// Whether content/timelines/NAME.json exists (and NAME is a safe name).
bool dialog_timeline_exists(const std::string& name);
// The file of a timeline name: content/timelines/NAME.json.
std::string dialog_timeline_path(const std::string& name);

}  // namespace mir
