// The method list of an object-manager node: the entries the main window
// offers for the selected node, in display order.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/users/Quarvo_MethodIdents.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TY3_Method {
public:
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodCallType MethodCallType = MCT_Icon;
    qint32 MethodImage = -1;
    qint32 PopupImage = -1;
    QString MethodName;
    QString MethodShortName;
    bool MethodYOMVisible = true;
    // The plug-in number for plug-in functions, else -1.
    qint32 GlobalMethodIndex = -1;
    // The start parameters, freed with the entry.
    QuarvoPtr<TY_Quarvo> MethodParams;
};

class TY3_MethodList {
public:
    int Count() const { return int(Methods.size()); }
    TY3_Method* At(int Index) const { return Methods.at(size_t(Index)).get(); }
    TY3_Method* Add(std::unique_ptr<TY3_Method> Method);
    // The first entry of the ident, or null.
    TY3_Method* FindMethod(TMethodIdent Ident) const;
    bool HasMethod(TMethodIdent Ident) const { return FindMethod(Ident) != nullptr; }
    void Clear() { Methods.clear(); }

    std::vector<std::unique_ptr<TY3_Method>> Methods;
};
