// The drawing style of a map layer, read from the layer's configuration
// text: name=value lines in sections ("[name]" starts one; lines before the
// first header form an unnamed first section). Keys, their units and
// defaults are listed in README.md. The text itself is kept as it came:
// unknown keys, comments, blank lines and values that do not read stay in
// it unchanged, so that a text the user edits or an older program wrote
// round-trips byte for byte; a value that does not read is drawn with the
// default and named in Problems().
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class TGisMarkerShape : quint8 { Circle, Square, Triangle, Diamond, Cross };

struct TGisMarkerStyle {
    TGisMarkerShape Shape = TGisMarkerShape::Circle;
    double Size = 8.0;  // pixels at 96 PPI
    QColor Color{0, 0, 255};
    QColor OutlineColor{0, 0, 0};
    double OutlineWidth = 1.0;
};

struct TGisLineStyle {
    QColor Color{0, 0, 0};
    double Width = 1.0;
};

struct TGisAreaStyle {
    QColor Color{192, 192, 192};
    bool Filled = true;
    QColor OutlineColor{0, 0, 0};
    double OutlineWidth = 1.0;
};

struct TGisLabelStyle {
    QString Field;
    QString Macro;  // "<FIELD>" parts replaced by the feature's values
    QColor Color{0, 0, 0};
    double Size = 9.0;  // pixels at 96 PPI
    double OutlineWidth = 0.0;
    QColor OutlineColor{255, 255, 255};
    bool Shown() const { return !Field.isEmpty() || !Macro.isEmpty(); }
};

// A zone of a pixel layer's values: min <= value < max in the colour.
struct TGisZone {
    double Min = 0.0;
    double Max = 0.0;
    QColor Color;
    QString Legend;
};

struct TGisStyleSection {
    QString Name;
    // Drawn at scales 1:n with MinScale <= n <= MaxScale; a range with
    // min > max is ignored (drawn at every scale).
    std::optional<double> MinScale;
    std::optional<double> MaxScale;
    QString Legend;
    TGisMarkerStyle Marker;
    TGisLineStyle Line;
    TGisAreaStyle Area;
    TGisLabelStyle Label;
    std::vector<TGisZone> Zones;

    // A scale of 0 (unknown) lies in every range.
    bool InScale(double Scale) const;
};

class TGisLayerStyle {
public:
    // One default section.
    TGisLayerStyle();
    static TGisLayerStyle Parse(const QString& Text);

    // The text as it came, or as SetValue left it.
    const QString& Text() const { return FText; }
    // At least one section.
    const std::vector<TGisStyleSection>& Sections() const { return FSections; }
    // The first section whose scale range holds the scale; none when no
    // section does.
    const TGisStyleSection* SectionForScale(double Scale) const;
    // The lines whose value does not read ("line n: text").
    const QStringList& Problems() const { return FProblems; }

    // Writes Key=Value into the section (empty: the first), replacing the
    // key's line where it stands or adding one at the section's end (a new
    // section at the text's end); every other line stays as it was.
    void SetValue(const QString& Section, const QString& Key, const QString& Value);

private:
    void Read();

    QString FText;
    std::vector<TGisStyleSection> FSections;
    QStringList FProblems;
};
