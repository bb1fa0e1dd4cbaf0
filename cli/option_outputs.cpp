// veshtar-options: writes, at build time, what is made from the option tables of
// veshtar and veshtar-widget: the shell completions, the SYNOPSIS and OPTIONS of the
// manual pages, the Chinese catalogue of the tables' texts and a plain list of every
// option for the tests. Nothing of it is written by hand, so none of it can drift.
//
//   veshtar-options bash|zsh|fish PROGRAM OUT     PROGRAM: veshtar or veshtar-widget
//   veshtar-options man PROGRAM TEMPLATE OUT      fills the template's marker lines
//   veshtar-options po OUT                        msgid English, msgstr Chinese
//   veshtar-options list OUT                      "PROGRAM COMMAND OPTION ARGUMENT" lines
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "platform/launch/widget_command_line.h"
#include "rules/verdict.h"

namespace {

// A command of a program; the widget is one command without a name.
struct Entry {
    std::string_view name;
    std::string_view operands;
    Bilingual summary;
    std::vector<OptionSpec> options;
    Completion operandCompletion = Completion::None;
    std::string_view operandWords{};
};

// "monthly-days equinox-months ...": the names ics --rules takes, from the rules' table.
const std::string& RuleFamilyWords() {
    static const std::string words = [] {
        std::string names;
        for (size_t i = 0; i < RuleFamilyCount; ++i) {
            names += std::string(names.empty() ? "" : " ") + std::string(NameOf(static_cast<RuleFamily>(i)).ascii);
        }
        return names;
    }();
    return words;
}

std::vector<Entry> EntriesOf(std::string_view program) {
    std::vector<Entry> entries;
    if (program == "veshtar-widget") {
        entries.push_back({"", "", {}, WidgetOptions(true)});
        return entries;
    }
    for (const CommandSpec& command : CommandSpecs()) {
        Entry entry{command.name, command.operands, command.summary, {command.options.begin(), command.options.end()},
                    command.operandCompletion, command.operandWords};
        for (OptionSpec& option : entry.options) {
            if (command.name == "ics" && option.name == "--rules") option.words = RuleFamilyWords();
        }
        entries.push_back(entry);
    }
    return entries;
}

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

std::string Joined(std::string_view text) {
    std::string joined(text);
    for (char& c : joined) {
        if (c == '\n') c = ' ';
    }
    return joined;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Text for roff: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string AllNames(const std::vector<OptionSpec>& options) {
    std::string names;
    for (const OptionSpec& option : options) {
        names += std::string(names.empty() ? "" : " ") + std::string(option.name);
        if (!option.alias.empty()) names += " " + std::string(option.alias);
    }
    return names;
}

std::string CommandNames(const std::vector<Entry>& entries) {
    std::string names;
    for (const Entry& entry : entries) names += std::string(names.empty() ? "" : " ") + std::string(entry.name);
    return names;
}

// The bash case arms that complete the value after an option of the table.
std::string BashValues(const std::vector<OptionSpec>& options, std::string_view indent) {
    std::string arms;
    for (const OptionSpec& option : options) {
        if (option.argument.empty()) continue;
        arms += std::string(indent) + std::string(option.name) + ") ";
        if (option.completion == Completion::Words) {
            arms += "COMPREPLY=($(compgen -W '" + std::string(option.words) + "' -- \"$cur\")); return ;;\n";
        } else if (option.completion == Completion::CommaWords) {
            // the word after the last comma, the list before it kept, and no space after
            arms += "COMPREPLY=($(compgen -P \"${cur%\"${cur##*,}\"}\" -W '" + std::string(option.words) +
                    "' -- \"${cur##*,}\")); compopt -o nospace; return ;;\n";
        } else if (option.completion == Completion::Files) {
            arms += "_filedir; return ;;\n";
        } else {
            arms += "return ;;\n";
        }
    }
    return arms;
}

std::string Bash(std::string_view program) {
    const std::vector<Entry> entries = EntriesOf(program);
    std::string function = "_" + Replaced(std::string(program), "-", "_");
    std::string out = "# bash completion for " + std::string(program) + ", made from its option tables\n" + function +
                      "() {\n    local cur prev words cword split\n    _init_completion -s || return\n";
    if (program == "veshtar-widget") {
        out += "    case $prev in\n" + BashValues(entries[0].options, "        ") + "    esac\n";
        out += "    COMPREPLY=($(compgen -W '" + AllNames(entries[0].options) + "' -- \"$cur\"))\n}\n";
        return out + "complete -F " + function + " " + std::string(program) + "\n";
    }
    const std::string commands = CommandNames(entries) + " help";
    out += "    if ((cword == 1)); then\n        COMPREPLY=($(compgen -W '" + commands + " " +
           AllNames({ProgramOptions().begin(), ProgramOptions().end()}) + "' -- \"$cur\"))\n        return\n    fi\n";
    out += "    local options\n    case ${words[1]} in\n";
    for (const Entry& entry : entries) {
        out += "    " + std::string(entry.name) + ")\n        case $prev in\n" + BashValues(entry.options, "            ") +
               "        esac\n        options='" + AllNames(entry.options) + "'\n";
        if (entry.operandCompletion == Completion::Words) {
            out += "        if [[ $cur != -* ]]; then\n            if ((cword == 2)); then\n"
                   "                COMPREPLY=($(compgen -W '" + std::string(entry.operandWords) +
                   "' -- \"$cur\"))\n            else\n                _filedir\n            fi\n"
                   "            return\n        fi\n";
        }
        out += "        ;;\n";
    }
    out += "    help)\n        ((cword == 2)) && COMPREPLY=($(compgen -W '" + CommandNames(entries) +
           "' -- \"$cur\"))\n        return ;;\n    *) return ;;\n    esac\n";
    out += "    [[ $cur == -* ]] && COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n}\n";
    return out + "complete -F " + function + " " + std::string(program) + "\n";
}

// A description inside one of zsh's _arguments option strings: no brackets, colons or quotes.
std::string ZshText(std::string_view text) {
    std::string out;
    for (char c : FirstLine(text)) {
        if (c == '[' || c == ']' || c == ':' || c == '\'' || c == '\\') continue;
        out += c;
    }
    return out;
}

std::string ZshSpecs(const std::vector<OptionSpec>& options) {
    std::string specs;
    for (const OptionSpec& option : options) {
        std::string action;
        if (option.completion == Completion::Words) action = "(" + std::string(option.words) + ")";
        else if (option.completion == Completion::CommaWords) action = "_values -s , value " + std::string(option.words);
        else if (option.completion == Completion::Files) action = "_files";
        for (std::string_view name : {option.name, option.alias}) {
            if (name.empty()) continue;
            specs += "    '" + std::string(name) + "[" + ZshText(option.help.english) + "]";
            if (!option.argument.empty()) specs += ":" + ZshText(option.argument) + ":" + action;
            specs += "' \\\n";
        }
    }
    return specs;
}

std::string Zsh(std::string_view program) {
    const std::vector<Entry> entries = EntriesOf(program);
    const std::string function = "_" + std::string(program);
    std::string out = "#compdef " + std::string(program) + "\n# zsh completion for " + std::string(program) +
                      ", made from its option tables\n";
    if (program == "veshtar-widget") {
        return out + "_arguments \\\n" + ZshSpecs(entries[0].options) + "    && return 0\n";
    }
    out += "local -a commands\ncommands=(\n";
    for (const Entry& entry : entries) {
        out += "    '" + std::string(entry.name) + ":" + ZshText(entry.summary.english) + "'\n";
    }
    out += "    'help:show the help of veshtar or of a command'\n)\n";
    out += "if ((CURRENT == 2)); then\n    if [[ $PREFIX == -* ]]; then\n        compadd -- " +
           AllNames({ProgramOptions().begin(), ProgramOptions().end()}) +
           "\n    else\n        _describe -t commands 'veshtar command' commands\n    fi\n    return\nfi\n";
    out += "local command=$words[2]\nshift words\n((CURRENT--))\ncase $command in\n";
    for (const Entry& entry : entries) {
        out += std::string(entry.name) + ")\n    _arguments \\\n" + ZshSpecs(entry.options);
        if (entry.operandCompletion == Completion::Words) {
            out += "    '1:action:(" + std::string(entry.operandWords) + ")' '2:file:_files' \\\n";
        } else {
            out += "    '*: :' \\\n";
        }
        out += "    ;;\n";
    }
    out += "help)\n    _describe -t commands 'veshtar command' commands\n    ;;\nesac\n";
    return out;
}

std::string FishText(std::string_view text) { return Replaced(Replaced(FirstLine(text), "\\", "\\\\"), "'", "\\'"); }

std::string FishOptions(std::string_view program, std::string_view condition, const std::vector<OptionSpec>& options) {
    std::string out;
    for (const OptionSpec& option : options) {
        out += "complete -c " + std::string(program);
        if (!condition.empty()) out += " -n '" + std::string(condition) + "'";
        for (std::string_view name : {option.name, option.alias}) {
            if (name.starts_with("--")) out += " -l " + std::string(name.substr(2));
            else if (!name.empty()) out += " -s " + std::string(name.substr(1));
        }
        if (option.completion == Completion::Words) out += " -x -a '" + std::string(option.words) + "'";
        else if (option.completion == Completion::CommaWords) {
            out += " -x -a '(__fish_complete_list , \"string split \\\" \\\" \\\"" + std::string(option.words) + "\\\"\")'";
        } else if (option.completion == Completion::Files) out += " -r -F";
        else if (!option.argument.empty()) out += " -x";
        out += " -d '" + FishText(option.help.english) + "'\n";
    }
    return out;
}

std::string Fish(std::string_view program) {
    const std::vector<Entry> entries = EntriesOf(program);
    std::string out = "# fish completion for " + std::string(program) + ", made from its option tables\n";
    if (program == "veshtar-widget") {
        return out + "complete -c veshtar-widget -f\n" + FishOptions(program, "", entries[0].options);
    }
    const std::string commands = CommandNames(entries) + " help";
    out += "complete -c veshtar -f\n";
    out += FishOptions(program, "not __fish_seen_subcommand_from " + commands,
                       {ProgramOptions().begin(), ProgramOptions().end()});
    for (const Entry& entry : entries) {
        out += "complete -c veshtar -n 'not __fish_seen_subcommand_from " + commands + "' -a " +
               std::string(entry.name) + " -d '" + FishText(entry.summary.english) + "'\n";
    }
    out += "complete -c veshtar -n 'not __fish_seen_subcommand_from " + commands +
           "' -a help -d 'show the help of veshtar or of a command'\n";
    out += "complete -c veshtar -n '__fish_seen_subcommand_from help' -a '" + CommandNames(entries) + "'\n";
    for (const Entry& entry : entries) {
        out += FishOptions(program, "__fish_seen_subcommand_from " + std::string(entry.name), entry.options);
        if (entry.operandCompletion == Completion::Words) {
            out += "complete -c veshtar -n '__fish_seen_subcommand_from " + std::string(entry.name) +
                   "; and not __fish_seen_subcommand_from " + std::string(entry.operandWords) + "' -a '" +
                   std::string(entry.operandWords) + "'\n";
            out += "complete -c veshtar -n '__fish_seen_subcommand_from " + std::string(entry.operandWords) +
                   "' -F\n";
        }
    }
    return out;
}

// The SYNOPSIS line of a command's options in roff.
std::string ManSynopsis(const Entry& entry, std::string_view program) {
    std::string out = ".B " + Roff(program) + (entry.name.empty() ? "" : " " + Roff(entry.name)) + "\n";
    if (!entry.operands.empty()) out += ".I \"" + Roff(entry.operands) + "\"\n";
    for (const OptionSpec& option : entry.options) {
        if (option.required) {
            out += ".B " + Roff(option.name) + "\n.I " + Roff(option.argument) + "\n";
        } else if (option.argument.empty()) {
            out += ".RB [ " + Roff(option.name) + " ]\n";
        } else {
            out += ".RB [ " + Roff(option.name) + "\n.IR " + Roff(option.argument) + " ]\n";
        }
    }
    return out + ".br\n";
}

std::string ManOption(const OptionSpec& option) {
    std::string out = ".TP\n";
    out += option.argument.empty() ? ".B " + Roff(option.name)
                                   : ".BI \"" + Roff(option.name) + " \" " + Roff(option.argument);
    if (!option.alias.empty()) out += " \", \" " + Roff(option.alias);
    out += "\n";
    if (!option.alias.empty() && option.argument.empty()) {
        out = ".TP\n.BR " + Roff(option.name) + " \", \" " + Roff(option.alias) + "\n";
    }
    std::string text = Roff(Joined(option.help.english));
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    out += text + ".\n";
    if (!option.manual.empty()) out += std::string(option.manual) + "\n";
    return out;
}

std::string Man(std::string_view program, const std::string& page) {
    const std::vector<Entry> entries = EntriesOf(program);
    std::string synopsis;
    std::string options;
    if (program == "veshtar-widget") {
        std::vector<OptionSpec> starting(entries[0].options.begin(), entries[0].options.end() - 3);
        synopsis = ManSynopsis({"", "", {}, starting}, program) +
                   ".B veshtar\\-widget\n.BR \\-\\-autostart \" \" on | off | status\n.br\n"
                   ".B veshtar\\-widget\n.BR \\-\\-help \" | \" \\-\\-version\n";
        for (const OptionSpec& option : entries[0].options) options += ManOption(option);
    } else {
        for (const Entry& entry : entries) {
            synopsis += ManSynopsis(entry, program);
            if (entry.options.size() > 1) options += ".SS " + Roff(entry.name) + "\n";
            for (const OptionSpec& option : entry.options) {
                if (option.name != "--help") options += ManOption(option);
            }
        }
        synopsis += ".B veshtar help\n.RI [ COMMAND ]\n.br\n.B veshtar\n.BR \\-\\-help \" | \" \\-\\-version\n";
        options += ".SS \"veshtar alone\"\n";
        for (const OptionSpec& option : ProgramOptions()) options += ManOption(option);
        options += ".TP\n.B \\-\\-\nEnd the options: every argument after it is an operand.\n";
    }
    std::string out = Replaced(page, ".\\\" {synopsis}\n", synopsis);
    return Replaced(out, ".\\\" {options}\n", options);
}

std::string PoString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

std::string Po() {
    std::vector<Bilingual> texts;
    for (std::string_view program : {"veshtar", "veshtar-widget"}) {
        for (const Entry& entry : EntriesOf(program)) {
            if (!entry.summary.english.empty()) texts.push_back(entry.summary);
            for (const OptionSpec& option : entry.options) texts.push_back(option.help);
        }
    }
    for (const OptionSpec& option : ProgramOptions()) texts.push_back(option.help);
    std::string out = "# The Chinese of the option tables, made from them.\nmsgid \"\"\nmsgstr \"\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    std::set<std::string_view> seen;
    for (const Bilingual& text : texts) {
        if (!seen.insert(text.english).second) continue;
        out += "msgid " + PoString(text.english) + "\nmsgstr " + PoString(text.chinese) + "\n\n";
    }
    return out;
}

std::string List() {
    std::string out;
    for (std::string_view program : {"veshtar", "veshtar-widget"}) {
        for (const Entry& entry : EntriesOf(program)) {
            for (const OptionSpec& option : entry.options) {
                out += std::string(program) + " " + std::string(entry.name.empty() ? "-" : entry.name) + " " +
                       std::string(option.name) + " " + std::string(option.argument.empty() ? "-" : option.argument) +
                       "\n";
            }
        }
    }
    for (const OptionSpec& option : ProgramOptions()) out += "veshtar - " + std::string(option.name) + " -\n";
    return out;
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "bash") return Write(argv[3], Bash(args[1])) ? 0 : 1;
    if (args.size() == 3 && args[0] == "zsh") return Write(argv[3], Zsh(args[1])) ? 0 : 1;
    if (args.size() == 3 && args[0] == "fish") return Write(argv[3], Fish(args[1])) ? 0 : 1;
    if (args.size() == 4 && args[0] == "man") {
        std::ifstream in(argv[3], std::ios::binary);
        std::stringstream page;
        page << in.rdbuf();
        return in && Write(argv[4], Man(args[1], page.str())) ? 0 : 1;
    }
    if (args.size() == 2 && args[0] == "po") return Write(argv[2], Po()) ? 0 : 1;
    if (args.size() == 2 && args[0] == "list") return Write(argv[2], List()) ? 0 : 1;
    std::fputs("usage: veshtar-options bash|zsh|fish PROGRAM OUT | man PROGRAM TEMPLATE OUT | po OUT | list OUT\n",
               stderr);
    return 2;
}
