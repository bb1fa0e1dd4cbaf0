#include "tests/rules/rules_test_support.h"

#include <gtest/gtest.h>

#include "calendar/day_facts.h"

Verdict EvaluateDate(uint16_t year, uint16_t month, uint16_t day, RuleOptions options) {
    return Evaluate(FactsOf({year, month, day}), options);
}

std::string VerdictText(const Verdict& verdict) {
    std::string out;
    for (const RuleHit& hit : verdict.Hits()) {
        if (!out.empty()) out += " + ";
        out += std::string(hit.name.utf8()) + "(" + std::string(hit.consequence.utf8()) + ")";
    }
    return out;
}

std::string DateText(uint16_t year, uint16_t month, uint16_t day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

void ExpectVerdicts(std::initializer_list<DateVerdict> cases) {
    for (const DateVerdict& c : cases) {
        SCOPED_TRACE(DateText(c.year, c.month, c.day));
        const Verdict verdict = EvaluateDate(c.year, c.month, c.day);
        EXPECT_EQ(verdict.total, c.total);
        EXPECT_EQ(verdict.severityClass, SeverityClass(c.total));
        EXPECT_EQ(VerdictText(verdict), c.hits);
    }
}
