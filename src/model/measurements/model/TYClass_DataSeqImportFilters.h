// The data-sequence import filters: how an instrument text file of a
// sounding or depth series is read (depth column, first data column,
// decimal separator, series, thinning). One global set lives from start-up
// to shut-down, read from SYSLIB + "SONIFLTR.SYS"; the sounding import of the
// objects reads it and the object editor edits it.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

class TYClass_DataSeqImportFilter;

// How an import treats a data sequence that exists already.
enum TImportDataSeqMode : quint8 {
    idsqm_UpdateCurrent,
    idsqm_ErrorWhenExisting,
    idsqm_KeepExisting,
    idsqm_OverwriteExisting,
};

#define TYClass_DataSeqImportSerie_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, SeriesName, SetSeriesName, "SeriesName")                          \
    X(VALUE, 2, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")

class TYClass_DataSeqImportSerie : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqImportSerie, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqImportSerie)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // Named message 1746 "Series", a blank and its position from 1.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override { return SeriesName(); }

    // "Series" and the position from 1 (the name a new series gets).
    QString DefaultSeriesName() const;
    // Depth offset, table, record count and reduction 0 or none, the
    // description empty, not skipped.
    void ResetRuntimeParams();
    // The thinning window starts anew.
    void ResetReduction();

    // Run-time state of one import, never stored or copied.
    double DepthOffset = 0;
    TY_Quarvo* DataTable = nullptr;  // not owned
    qint32 RecordCount = 0;
    qint32 CurrentReduction = 0;
    QString UniplotParamDescription;
    double MaxS = 0;
    double MinS = 0;
    double MinST = 0;
    double MaxST = 0;
    bool FirstWert = true;
    bool LastIstDa = false;
    double LastWert = 0;
    double LastTiefe = 0;
    double PrevWert = 0;
    double PrevTiefe = 0;
    bool SkipImport = false;
};

#define TYClass_DataSeqImportSeries_ITEMS(X) X(COLLECTION, TYClass_DataSeqImportSerie, "Series")

class TYClass_DataSeqImportSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqImportSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqImportSeries)
    void InitProperties() override;
    TYClass_DataSeqImportSerie* Serie(int Index) const;
};

// Options: bits of the instrument readers, carried here.
#define TYClass_DataSeqImportFilter_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, IsUniPlot, SetIsUniPlot, "IsUniPlot")                              \
    X(VALUE, 5, TY_PropertyInt16, Int16, DepthColumn, SetDepthColumn, "DepthColumn")                         \
    X(VALUE, 6, TY_PropertyInt16, Int16, DataStart, SetDataStart, "DataStart")                               \
    X(VALUE, 7, TY_PropertyString, String, DecimalDelimiter, SetDecimalDelimiter, "DecimalDelimiter")        \
    X(VALUE, 8, TY_PropertyInt16, Int16, Reduction, SetReduction, "Reduction")                               \
    X(CHILD, 9, TYClass_DataSeqImportSeries, ImportSeries, "ImportSeries")

class TYClass_DataSeqImportFilter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqImportFilter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqImportFilter)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override { return DisplayName(); }
    QString Compare_GetDescriptor() const override { return Descriptor(); }

    TYClass_DataSeqImportSeries* GetImportSeries() const { return ImportSeries(); }
    // The first character of the delimiter; QChar(0) when it is empty.
    QChar GetDecimalDelimiterC() const;
    int SeriesCount() const { return ImportSeries()->Count(); }
    // Appends series up to the count, then removes them from the end.
    void SetSeriesCount(int ACount);
    // An index without a series reads empty or 0; setting it does nothing.
    QString GetSeriesName(int AIndex) const;
    void SetSeriesName(int AIndex, const QString& AName);
    int GetSeriesDecimals(int AIndex) const;
    void SetSeriesDecimals(int AIndex, int ADecimals);
    void SetAllSeriesDecimals(int ADecimals);
    // The free filter "SONDUSER" (ignoring case).
    bool IsFreeFilter() const;
    void ResetReduction();
    // A UNIPLOT file: data from line 4, depth in column 2, ".", no thinning.
    void PrepareBasicUniplot();
    // After a UNIPLOT header was read into the series names: "name, unit"
    // is split into the name and its description, and equal names get
    // " (1)", " (2)", ... in order.
    void CheckUniplotParamDescription();
    // The prefix followed by the series' name; an unnamed series is named
    // first.
    QString BuildSeriesName(TYClass_DataSeqImportSerie* ASerie) const;
    // The run-time values back to their start (also after creation and load).
    void ResetRuntimeParams();

    // Run-time values of one import, never stored or copied.
    QString ImportFileName;
    QString SeriesNamePrefix;
    qint32 UsedReduction = 1;
    TImportDataSeqMode ImportDataSeqMode = idsqm_ErrorWhenExisting;
    QString ImportCurrentDesc;
    QChar AlternatDecChar = QLatin1Char(' ');
    double RostBaseLine = 0;
};

#define TYClass_DataSeqImportFilters_ITEMS(X) X(COLLECTION, TYClass_DataSeqImportFilter, "Filters")

class TYClass_DataSeqImportFilters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqImportFilters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqImportFilters)
    void InitProperties() override;
    TYClass_DataSeqImportFilter* Filter(int Index) const;
};

#define TYClass_DataSeqImportFiltersDefs_ITEMS(X)                                                            \
    X(CHILD, 1, TYClass_DataSeqImportFilters, Filters, "Filters")

// The root of "SONIFLTR.SYS".
class TYClass_DataSeqImportFiltersDefs : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DataSeqImportFiltersDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqImportFiltersDefs)
    void InitProperties() override;
    // "Quarvo-SONFLT" 1.1 under the old class ID 2008.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A file older than 1.1 is the older filter list (same header, then a
    // plain list of fixed records), read with one-byte strings and
    // converted. Either form is read into a new set taken over only when all
    // of it was read.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // Whether the last load converted the older form.
    bool LoadedLegacyForm() const { return FLoadedLegacyForm; }

    // Ignoring case; null when there is none.
    TYClass_DataSeqImportFilter* GetFilterByDescriptor(const QString& ADescriptor) const;
    // The same; 3354 with the descriptor when there is none.
    TYClass_DataSeqImportFilter* NeedFilter(const QString& ADescriptor) const;
    // "SFLT" and four digits: one more than the number of the last "SFLT"
    // filter in list order (descriptors whose number does not read are
    // passed over; 1 without any), then past every number in use.
    QString GetNewDescriptor() const;
    // "<display name> [<descriptor>]" per filter in order; "SONDUSER" only
    // with AWithUserFilter.
    void GetFilterNames(QStringList& AList, bool AWithUserFilter) const;
    // Appends the free filter and the three CPT filters, then the special ones.
    void InitDefaultFilters();
    // The free filter back to its definition, the UNIPLOT and ROST filters
    // removed and appended anew: they always come last, as this version
    // defines them.
    void ReplaceSpezialFilters();
    // Writes the set atomically.
    void SaveImportFilterDefs(const QString& AFileName);

private:
    bool FLoadedLegacyForm = false;
};

// The global set (null before the start-up made it).
TYClass_DataSeqImportFiltersDefs* QuarvoDataSeqImportFilters();
// The start-up: ASyslibFolder + "SONIFLTR.SYS" loaded and its special filters
// rebuilt; the file is not rewritten. A file of the older form is converted
// and saved in the current form, its original kept as "SONIFLTR.SYS.bak". A
// file that cannot be read is moved aside as "SONIFLTR.SYS.damaged" (so that
// a later save cannot replace the user's filters unseen) and the default
// filters take over; a missing file gives the defaults too. Never raises for
// the file.
TYClass_DataSeqImportFiltersDefs* CreateQuarvoDataSeqImportFilters(const QString& ASyslibFolder);
void FreeQuarvoDataSeqImportFilters();

#define TYClass_DataSeqParams_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

// A parameter list of older stored objects, read only. Its items belong to
// the logs (class ID 126); once that class is registered an empty list gets
// one item, numbered as the rest.
class TYClass_DataSeqParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSeqParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSeqParams)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
};
