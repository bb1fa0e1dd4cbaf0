// veshtar-render: the render command of veshtar in a program of its own, the only one
// that loads Cairo and Pango. veshtar render runs it with its arguments.
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/terminal.h"
#include "platform/launch/translation.h"
#include "platform/posix/standard_fds.h"

int main(int argc, char** argv) {
    OpenClosedStandardFds();
    PrepareStandardOutput();
    StartTranslation();
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return RunRender(args);
}
