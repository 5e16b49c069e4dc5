// The cells of one report column: the column's text macro translated per
// layer of a layer table (in depth order) or per record of a data table,
// each cell with its design, its translated title and, in a picture column,
// its picture. The report's column definition reaches it through
// IReportColumnDefinition, so that the report element can hand its own.
#pragma once

#include "core/TSVO_TransOpt.h"

#include <QString>
#include <QStringList>

#include <vector>

class TYClass_QuarvoObject;
class TYClass_QuarvoObjectGraphics;
class TYClass_Record;
class TYClass_Table;

struct TReportCell {
    QString Text;
    // The layer or data record the cell was made of (not owned).
    const TYClass_Record* Record = nullptr;
    QString TranslatedTitle;
    bool TitleTranslated = false;
    bool Picture = false;
    QString PictureName;
    // Set by the definition's conditions.
    QString Design;
    QString URL;
};

struct TReportColumnResult {
    std::vector<TReportCell> Cells;
    // The title translated against the first record (empty without records).
    QString Title;
};

class IReportColumnDefinition {
public:
    virtual ~IReportColumnDefinition() = default;
    virtual QString TextMacro() const = 0;
    // The language and options of the column's text parameters over the
    // default translation option.
    virtual void TranslationSettings(quint8 ADefaultOption, qint32& ALanguage,
                                     TSVO_TransOpts& AOptions) const = 0;
    // The title is the RTF title (column parameter 11).
    virtual bool RTFTitle() const = 0;
    virtual QString ColumnTitle(bool ARTF) const = 0;
    virtual bool IsStatisticsReport() const = 0;
    // A picture column, its picture a document (then named by the picture
    // macro, column parameter 19) or the cell text.
    virtual bool IsPictureColumn() const = 0;
    virtual bool PictureIsDocument() const = 0;
    virtual QString PictureMacro() const = 0;
    virtual void CalculateCellDesignAndURL(TReportCell& ACell) const = 0;
};

// AINVIDList null: no filter. Layer tables (types 2, 19 and 40) outside a
// statistics report need AGraphics for their layer texts.
void CalcYReportColumn(TYClass_QuarvoObject& AObject, TYClass_Table& ADataTable,
                       const QStringList* AINVIDList, const IReportColumnDefinition& AColumn,
                       quint8 ADefaultOption, const QString& AUnitSystem, double AAngleFactor,
                       TReportColumnResult& AResult, TYClass_QuarvoObjectGraphics* AGraphics = nullptr);
