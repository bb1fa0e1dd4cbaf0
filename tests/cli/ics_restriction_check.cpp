// Reads an iCalendar file from standard input with libical: its parser, then the
// restriction checks of RFC 5545 (which properties a component must, may and may not
// hold, and how often). Prints each error that either finds and exits with status 1
// when there is one, else prints the number of events and exits with 0.
#include <libical/ical.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int PrintErrors(icalcomponent* component) {
    int errors = 0;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        std::fprintf(stderr, "%s: %s\n", icalcomponent_kind_to_string(icalcomponent_isa(component)),
                     icalproperty_get_xlicerror(p));
        ++errors;
    }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        errors += PrintErrors(c);
    }
    return errors;
}

}  // namespace

int main() {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        std::fprintf(stderr, "not one iCalendar object\n");
        return 1;
    }
    icalrestriction_check(calendar);
    const int errors = PrintErrors(calendar);
    if (errors == 0) std::printf("%d\n", icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT));
    icalcomponent_free(calendar);
    return errors == 0 ? 0 : 1;
}
