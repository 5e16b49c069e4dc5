// One inventory ID (INVID): 16 characters naming the project (1-6), the
// location (7-10), the investigation type (11-13) and the number of the
// measuring point (14-16, "000" for the location itself). Positions are
// counted from 1, as the stored layout does. The layout itself is known by
// TQuarvoInvid, the light value this class uses.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/TQuarvoInvid.h"

#define TYClass_Invid_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Invid, SetInvid, "Invid")

class TYClass_Invid : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Invid, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Invid)
    void InitProperties() override;

    // Characters 1 to 6.
    QString PrjId() const;
    // Characters 11 to 13 of a 16-character INVID, else empty.
    QString InvTyp() const;
    // Characters 7 to 10 as an integer; -1 for an INVID shorter than ten
    // characters or when they are no integer.
    qint32 Locid() const;
    // Characters 14 to 16 as an integer; raises the foundation's
    // EConvertError when they are none.
    qint32 Nr() const;
    // The first 13 characters followed by the number with at least three
    // digits; a negative number changes nothing.
    void SetNr(qint32 Value);

    // "PRJ_ID = '<project>' AND LOCID = <n>", the project ID as a string
    // literal (a quote inside doubled).
    QString GetClauselPrjIDLocId() const;
    bool HasSameInvid(const QString& AInvid) const { return Invid() == AInvid; }
    bool HasSameInvTyp(const QString& AInvTyp) const { return InvTyp() == AInvTyp; }
};
