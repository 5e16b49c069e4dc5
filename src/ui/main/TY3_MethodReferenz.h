// One registered method (TY3_MethodReferenz) and the owning list of them:
// how the method is shown, on which tree it works, its rights ident, its
// images and where a dialog remembers its position and size.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/main/TY3_PluginReferenz.h"

#include <QString>

#include <memory>
#include <vector>

class TY3_MethodReferenz {
public:
    // The plug-in description of the plug-ins of the ini file; none for
    // every other method.
    std::unique_ptr<TY3_PluginReferenz> FMethodPlugin;
    // A copy of the plug-in configuration for the plug-ins of the plug-in
    // configuration file; none otherwise.
    std::unique_ptr<TQuarvoPluginConfiguration> FPluginConfig;
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodShowType MethodShowType = CWS_Unknown;
    TY3MethodTree MethodTree = MTT_Act;
    qint32 MethodVUID = -1;
    qint32 MethodImage = -1;
    qint32 PopupImage = -1;
    QString RegistryName;
    TMethodPosSaveType MPosSaveType = MPS_None;
    qint32 DefaultTop = -1;
    qint32 DefaultLeft = -1;
    qint32 DefaultHeight = -1;
    qint32 DefaultWidth = -1;
};

class TY3_MethodReferenzes {
public:
    int Count() const { return int(FItems.size()); }
    TY3_MethodReferenz* At(int Index) const { return FItems.at(size_t(Index)).get(); }
    TY3_MethodReferenz* Add(std::unique_ptr<TY3_MethodReferenz> Item);
    // The first reference of the ident, or null.
    TY3_MethodReferenz* Find(TMethodIdent Ident) const;
    int IndexOf(const TY3_MethodReferenz* Item) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TY3_MethodReferenz>> FItems;
};
