// The measurement of the drawn report's texts: how high a cell's text is
// when laid out at a width, in world units (tenths of a millimetre). The
// layout asks it once per cell and run, and runs after every property
// change; the cache in front of it answers the texts it has measured for
// the same font, width and text again without laying them out.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

class TQuarvoDC;
class TWO_System;
class TYClass_Font;

class IQuarvoReportTextMeasurer {
public:
    virtual ~IQuarvoReportTextMeasurer() = default;
    // The height of AText at AWidth world units, wrapped at word breaks
    // when AWordBreak; 0 for an empty text.
    virtual qint32 TextHeight(TYClass_Font& Font, const QString& AText, qint32 AWidth, bool AWordBreak) = 0;
};

// Measures on the screen's 96-dpi measuring context with the fonts scaled
// for a page world (one world unit one pixel), so that lines break alike
// on screen, printer, PDF and image.
class TQuarvoReportTextMeasurer : public IQuarvoReportTextMeasurer {
public:
    TQuarvoReportTextMeasurer();
    ~TQuarvoReportTextMeasurer() override;
    qint32 TextHeight(TYClass_Font& Font, const QString& AText, qint32 AWidth, bool AWordBreak) override;
    // How many texts were laid out.
    qint64 MeasureCount() const { return FMeasureCount; }

private:
    std::unique_ptr<TQuarvoDC> FDC;
    std::unique_ptr<TWO_System> FWorld;
    qint64 FMeasureCount = 0;
};

// The answers of another measurer kept by (device font, width, word break,
// text). A cache switched off passes every question on.
class TQuarvoReportTextMeasureCache : public IQuarvoReportTextMeasurer {
public:
    explicit TQuarvoReportTextMeasureCache(IQuarvoReportTextMeasurer& Source) : FSource(&Source) {}
    qint32 TextHeight(TYClass_Font& Font, const QString& AText, qint32 AWidth, bool AWordBreak) override;
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Enabled() const { return FEnabled; }
    void Clear() { FHeights.clear(); }
    qint64 Misses() const { return FMisses; }

private:
    struct TKey {
        QString Font;
        qint32 Width = 0;
        bool WordBreak = false;
        QString Text;
        bool operator==(const TKey& Other) const = default;
    };
    friend size_t qHash(const TKey& Key, size_t Seed)
    {
        return qHashMulti(Seed, Key.Font, Key.Width, Key.WordBreak, Key.Text);
    }
    // A report of a hundred thousand distinct cells keeps no more than this.
    static constexpr qsizetype kMaxEntries = 200000;
    IQuarvoReportTextMeasurer* FSource;
    bool FEnabled = true;
    QHash<TKey, qint32> FHeights;
    qint64 FMisses = 0;
};
