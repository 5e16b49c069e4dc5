// The registration table of the program's methods: one row per method with
// how it is shown and remembered. The handler registers the rows in this
// order (TQuarvoMethodHandler::RegisterMethodClasses); the windows themselves
// come from the libraries that implement them, by factory.
#pragma once

#include "foundation/users/Quarvo_MethodIdents.h"

#include <span>

// A row registered only when a special function of the configuration is set.
enum TMethodRowCondition : quint8 { mrc_Always, mrc_ObjectCompare, mrc_DBSep3Convert };

struct TQuarvoMethodRow {
    TMethodIdent MethodIdent;
    const char* WindowClass;
    TMethodShowType ShowType;
    TY3MethodTree Tree;
    qint32 VUID;         // -1: no rights ident
    qint32 MethodImage;  // -1: none
    qint32 PopupImage;
    TMethodPosSaveType PosSaveType;
    const char* RegistryName;  // null: nothing remembered
    qint32 DefaultHeight;      // -1: none
    qint32 DefaultWidth;
    TMethodRowCondition Condition;
};

// The 147 rows in registration order.
std::span<const TQuarvoMethodRow> QuarvoMethodTable();
