// The well tables of one version as the well's tests define them on a
// layers fixture: borehole sections BL (27), backfill VF (28) coded by the
// dictionary VFC, pipes EL (29) and special fittings SF (30) coded by ELC.
#pragma once

#include "model/objects/LayersTestSupport.h"

namespace WellTablesTest {

// Base has to offer Core and SetDictionary. As Base is a template parameter, the calls need this->
// or Base:: in front; a bare name would not be looked up in it.
template <class Base>
class WithWellTables : public Base {
protected:
    // Adds structures only, no rows. The dictionaries VFC and ELC are referred to by name and are
    // not created here.
    void AddWellTables()
    {
        // The result is not kept, since BLCODE gets no dictionary here. A field given by name
        // alone leaves type and length to the defaults of the field description.
        this->Core("BL", 27,
                   {{"PRJ_ID", "C", 6},
                    {"LOCID", "N", 10},
                    {"INTV", "N", 4},
                    {"BLBEG", "N", 10},
                    {"BLEND", "N", 10},
                    {"BLWIDE", "N", 10},
                    {"BLCODE"}});
        // Kept because the dictionary of VFCODE is set on it below.
        TYClass_TableStructure* vf = this->Core("VF", 28,
                                                {{"PRJ_ID", "C", 6},
                                                 {"LOCID", "N", 10},
                                                 {"INTV", "N", 4},
                                                 {"VFBEG", "N", 10},
                                                 {"VFEND", "N", 10},
                                                 {"VFWIDE", "N", 10},
                                                 {"VFCODE"},
                                                 {"VFTYP"},
                                                 {"VFKGVON"},
                                                 {"VFKGBIS"}});
        Base::SetDictionary(*vf, "VFCODE", "VFC", 0);
        // Both tables share one field list, so SF too has fields that begin with EL.
        for (const auto& [desc, type] : {std::pair{"EL", 29}, std::pair{"SF", 30}}) {
            TYClass_TableStructure* s = this->Core(desc, quint16(type),
                                                   {{"PRJ_ID", "C", 6},
                                                    {"LOCID", "N", 10},
                                                    {"INTV", "N", 4},
                                                    {"TOURID", "N", 4},
                                                    {"ELBEG", "N", 10},
                                                    {"ELEND", "N", 10},
                                                    {"ELWIDE", "N", 10},
                                                    {"ELTHICKN", "N", 10},
                                                    {"ELCODE"},
                                                    {"INVID"}});
            // Runs for both tables, so pipes and fittings take their codes from the same
            // dictionary.
            Base::SetDictionary(*s, "ELCODE", "ELC", 0);
        }
    }
};

}  // namespace WellTablesTest
