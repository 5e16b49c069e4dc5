// The old fixed-column filter files: the SEP import and export filters
// ("IMEXFLTR.SYS", identifier "Quarvo20-IXFLTS") and the sounding import
// filters ("Quarvo-SONFLT"). Read only.
#pragma once

#include "core/legacy/TColl.h"

#include <array>

// Where one value of a SEP record sits.
class TSVO_SEPEntry : public TSObject {
    TS_CLASS(TSVO_SEPEntry, TSObject)
public:
    void Load(TSReader& R) override;

    quint8 LineNr = 0;
    quint8 FBeg = 0;
    quint8 FLen = 0;
    quint8 FDec = 0;
    quint8 FPos = 0;
};

// The filter of one SEP header descriptor.
class TSVO_SEPFltr : public TSObject {
    TS_CLASS(TSVO_SEPFltr, TSObject)
public:
    // The descriptor, then a collection (or none) of TSVO_SEPEntry only.
    void Load(TSReader& R) override;

    qsizetype EntryCount() const { return Entrys ? Entrys->Count() : 0; }
    const TSVO_SEPEntry& Entry(qsizetype I) const { return *Entrys->AtAs<TSVO_SEPEntry>(I); }

    QString HeadDesc;
    std::unique_ptr<TColl> Entrys;
};

// Root of "Quarvo20-IXFLTS": the identifier by ReadString, the version bytes,
// then a plain collection of TSVO_SEPFltr.
class TSVO_SEPFltrs : public TColl {
    TS_CLASS(TSVO_SEPFltrs, TColl)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;

    // The first filter whose HeadDesc equals the descriptor, ignoring case;
    // none when there is no such filter.
    const TSVO_SEPFltr* GetFltr(QStringView Descriptor) const;
};

// One sounding column-file filter.
class TSVO_SONFltr : public TSObject {
    TS_CLASS(TSVO_SONFltr, TSObject)
public:
    void Load(TSReader& R) override;

    QString Descriptor;
    QString DisplayName;
    qint32 Options = 0;
    quint8 IsUniPlot = 0;
    qint16 ColOffset = 0;
    qint16 ColNumb = 0;
    qint16 DepthNumb = 0;
    QChar DecChar;
    // A stored 0 reads as 1.
    qint16 DefRedukF = 0;
    std::array<qint16, 16> DecV{};
    std::array<QString, 16> SeriesName;
};

// Root of "Quarvo-SONFLT": the identifier, the version bytes, then a plain
// collection of TSVO_SONFltr.
class TSVO_SONFltrs : public TColl {
    TS_CLASS(TSVO_SONFltrs, TColl)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TSObject> GetItem(TSReader& R) override;
};

void RegisterLegacyImExFilterClasses();
