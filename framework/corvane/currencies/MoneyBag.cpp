/*
 * Merges money into the list by a linear search that stops at the first match.
 */
#include "framework/corvane/currencies/MoneyBag.h"

namespace corvane::currencies {

void MoneyBag::Add(const Money& money) {
    for (Money& entry : entries_) {
        // The same address test as in AddSame, so a currency mismatch cannot throw here.
        if (&entry.Type() == &money.Type()) {
            entry = entry.AddSame(money);
            return;
        }
    }
    entries_.push_back(money);
}

}  // namespace corvane::currencies
