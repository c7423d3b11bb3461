#pragma once

#include "return/LoadedReturn.h"
#include "return/RunningTotals.h"
#include "store/DataFileStore.h"

namespace pelmora {

// What a fill procedure works with: the store of the request, the loaded
// return and the running totals of the request.
struct Extraction {
    DataFileStore& store;
    const LoadedReturn& ret;
    Totals& totals;

    int FormNo() const { return ret.formNo; }
    int AssessYear() const { return ret.assessYear; }
    XmlNode ReturnNode() const { return ret.returnNode; }
    XmlNode FormNode() const { return ret.FormNode(); }

    void Write(std::string_view section, std::string_view key, std::string_view value)
    {
        store.WriteValue(section, key, value);
    }

    // Adds the whole number in text to a running total.
    void AddTo(RunningTotal total, std::string_view text);
};

using FillProcedure = void (*)(Extraction&);

} // namespace pelmora
