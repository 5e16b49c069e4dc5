// The model of the external gridding program's interpolation runs: a
// monitoring root with its processes, each with data sources (text files of
// measuring points), output themes and difference sub-processes, and the
// option sets for kriging, variograms and contour labels. The classes only
// keep the settings and build the option texts a script passes to the
// gridding program; nothing here starts that program.
//
// Numbers in option texts are written with a point and 15 significant
// digits whatever the user's locale: the scripts hand them to the program
// verbatim.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QStringList>

class TYClass_InterpolSrfMespoint;

// Each VALUE row gives a number, the property class, the value type, the getter and setter names
// and the item's text name. The table is the one place where the class's values are listed, and
// the accessors used elsewhere, such as Invid and SetInvid, carry the names given here.
#define TYClass_InterpolSrfMespoint_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Description, SetDescription, "Description")                       \
    X(VALUE, 3, TY_PropertyString, String, Invid, SetInvid, "Invid")

// One measuring point, identified by its name. The text file holds the name and the inventory ID
// only, so a point built by ReadDatasource is given no description.
class TYClass_InterpolSrfMespoint : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfMespoint, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfMespoint)
    void InitProperties() override;
};

// A COLLECTION row names the class of the entries instead of a numbered value; the same class is
// passed on in GetCollectionClassInfo, and the two must agree.
#define TYClass_InterpolSrfMespointList_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfMespoint, "Items")

// Holds the points in the order of the file lines. That order matters: it is written back
// unchanged, and NeedReadInvid judges by the first entry.
class TYClass_InterpolSrfMespointList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfMespointList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfMespointList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Gives null for an index outside 0 to Count() - 1, so callers can test the pointer instead of
    // the index. The pointer must not be kept across ReadDatasource, which frees the points.
    TYClass_InterpolSrfMespoint* Mespoint(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InterpolSrfMespoint>(At(Index)) : nullptr;
    }
    // Appends a point at the end and returns it. The list frees it later, so the caller must not
    // delete it.
    TYClass_InterpolSrfMespoint* AddMespoint(const QString& AName, const QString& AInvid);

    // The first point of exactly that name gets the inventory ID.
    void SetMespointInvid(const QString& AName, const QString& AInvid);
    // "<Name>;<Invid>" per point, the ";" also before an empty ID.
    void GetListForTextFile(QStringList& AList) const;
    // The project IDs (first 6 characters of the non-empty inventory IDs),
    // each once, in order of first appearance.
    void GetPrjidList(QStringList& AList) const;
    // "<Invid>;<Name>" of every point whose non-empty ID begins with the
    // project ID.
    void GetInvidListForPrjid(const QString& APrjid, QStringList& AList) const;
};

// Items 1 to 7 are the first seven lines of the text file, in this order. FileName is item 9 and
// is not written into the file, since it says where the file is.
#define TYClass_InterpolSrfDatasource_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, ObjectType, SetObjectType, "ObjectType")                          \
    X(VALUE, 3, TY_PropertyString, String, MespointTab, SetMespointTab, "MespointTab")                       \
    X(VALUE, 4, TY_PropertyString, String, MespointIdentField, SetMespointIdentField, "MespointIdentField")  \
    X(VALUE, 5, TY_PropertyString, String, MespointTyp, SetMespointTyp, "MespointTyp")                       \
    X(VALUE, 6, TY_PropertyString, String, DataType, SetDataType, "DataType")                                \
    X(VALUE, 7, TY_PropertyString, String, DataParameter, SetDataParameter, "DataParameter")                 \
    X(CHILD, 8, TYClass_InterpolSrfMespointList, MespointList, "MespointList")                               \
    X(VALUE, 9, TY_PropertyString, String, FileName, SetFileName, "FileName")

// Joins the settings of one text file with its points. The methods use MespointList() without a
// null test, so the child object has to exist before they are called.
class TYClass_InterpolSrfDatasource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfDatasource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfDatasource)
    void InitProperties() override;
    // Shows the name, or a resource text when the name is empty; the stored name itself is not
    // changed by that.
    QString GetUserClassName() const override;

    // Replaces the settings and the measuring points by those of FileName:
    // lines 1 to 7 are the settings, every further line "<Name>;<Invid>"
    // (or a name alone). Raises 3692 for a missing file and 1688 for a
    // file of fewer than 7 lines; nothing changes then.
    void ReadDatasource();
    // Writes the settings and the points to FileName (UTF-8, one per line).
    void WriteTextFile() const;
    // Changes the point in memory only. WriteTextFile has to follow if the ID is to be in the
    // file, and a later ReadDatasource replaces it with what the file says.
    void SetMespointInvid(const QString& AName, const QString& AInvid);
    // At least one point, and the first has no inventory ID.
    bool NeedReadInvid() const;
    // Passed on to the point list, which clears AList before filling it. The results can serve as
    // APrjid in the next method.
    void GetPrjidList(QStringList& AList) const { MespointList()->GetPrjidList(AList); }
    // Also replaces the contents of AList. For the project "AB1234" a point "P1" with the ID
    // "AB123499" gives "AB123499;P1".
    void GetInvidListForPrjid(const QString& APrjid, QStringList& AList) const
    {
        MespointList()->GetInvidListForPrjid(APrjid, AList);
    }
};

#define TYClass_InterpolSrfDatasourceList_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfDatasource, "Items")

// The sources of one process. Their order carries meaning, because the process takes its two file
// names from the entries 0 and 1.
class TYClass_InterpolSrfDatasourceList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfDatasourceList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfDatasourceList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // Null for a negative or too large index; the process methods test for it before they use a
    // source.
    TYClass_InterpolSrfDatasource* Datasource(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InterpolSrfDatasource>(At(Index)) : nullptr;
    }
};

// The numbers here do not follow the order of the texts in AddTheme: the first text there is Typ,
// item 4, and the sixth is Visible, item 1. Visible is a byte value and not a Boolean like Active
// in the process classes.
#define TYClass_InterpolSrfTheme_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Byte, Visible, SetVisible, "Visible")                                       \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyReal, Real, Level, SetLevel, "Level")                                             \
    X(VALUE, 4, TY_PropertyString, String, Typ, SetTyp, "Typ")                                               \
    X(VALUE, 5, TY_PropertyString, String, LVL, SetLVL, "LVL")                                               \
    X(VALUE, 6, TY_PropertyString, String, GTL, SetGTL, "GTL")                                               \
    X(VALUE, 7, TY_PropertyString, String, GTL2, SetGTL2, "GTL2")                                            \
    X(VALUE, 8, TY_PropertyString, String, DatName, SetDatName, "DatName")                                   \
    X(VALUE, 9, TY_PropertyString, String, LabelTyp, SetLabelTyp, "LabelTyp")

// One output of a calculation, described by texts, a level and a visibility byte. It is plain
// data: apart from the fallback for an empty name it has no logic of its own.
class TYClass_InterpolSrfTheme : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfTheme, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfTheme)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_InterpolSrfThemes_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfTheme, "Items")

// Used as a child by the process and by its difference sub-processes alike, so a change to
// AddTheme acts on both.
class TYClass_InterpolSrfThemes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfThemes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfThemes)
    void InitProperties() override;
    // Names the theme class as the class of the entries and allows an empty list.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // Null when there is no theme at that index, so a loop needs no range test of its own.
    TYClass_InterpolSrfTheme* Theme(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InterpolSrfTheme>(At(Index)) : nullptr;
    }
    // A new theme from the texts: Typ, Level (the user's decimal separator
    // or a point; empty keeps 0), Name, LVL, GTL, Visible, and optionally
    // GTL2, DatName, LabelTyp. Fewer than 6 texts raise 1688, an unreadable
    // level or visibility the conversion error; nothing is added then.
    TYClass_InterpolSrfTheme* AddTheme(const QStringList& AList);
};

// Item 2 is named by its number in InitProperties, which sets a new sub-process to inactive.
// Inserting a row before it would move the default to another item unless that number is changed
// too.
#define TYClass_InterpolSrfSubProcDifference_ITEMS(X)                                                        \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(VALUE, 3, TY_PropertyString, String, Typ, SetTyp, "Typ")                                               \
    X(VALUE, 4, TY_PropertyString, String, Section, SetSection, "Section")                                   \
    X(VALUE, 5, TY_PropertyString, String, DatPraefix, SetDatPraefix, "DatPraefix")                          \
    X(VALUE, 6, TY_PropertyString, String, ControlGrid, SetControlGrid, "ControlGrid")                       \
    X(VALUE, 7, TY_PropertyString, String, SubtractGrid, SetSubtractGrid, "SubtractGrid")                    \
    X(VALUE, 8, TY_PropertyString, String, BlankFile, SetBlankFile, "BlankFile")                             \
    X(VALUE, 9, TY_PropertyString, String, TimeStampFile, SetTimeStampFile, "TimeStampFile")                 \
    X(VALUE, 10, TY_PropertyString, String, TimeStampName, SetTimeStampName, "TimeStampName")                \
    X(CHILD, 11, TYClass_InterpolSrfThemes, Themes, "Themes")

// A further calculation within a process, with its own themes. It names its grids and files as
// texts and has neither data sources nor corners, which belong to the process.
class TYClass_InterpolSrfSubProcDifference : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfSubProcDifference, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfSubProcDifference)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The display name is stored in Name. Setting an empty text brings back the resource text that
    // GetUserClassName shows for unnamed entries.
    void SetUserClassName(const QString& AName) override { SetName(AName); }
    // The new theme is not returned here; whoever needs it can call Themes()->AddTheme. The
    // exceptions for unusable texts pass through to the caller.
    void AddTheme(const QStringList& AList) { Themes()->AddTheme(AList); }
    // The two texts are joined without a separator: "diff_" and "2001" give "diff_2001". Path and
    // extension are not added, and with both texts empty the result is empty.
    QString GetDestFileBaseName() const { return DatPraefix() + TimeStampFile(); }
};

#define TYClass_InterpolSrfSubProcDifferences_ITEMS(X)                                                       \
    X(COLLECTION, TYClass_InterpolSrfSubProcDifference, "Items")

// Not stored on its own (it has no class ID): it lives inside a process.
class TYClass_InterpolSrfSubProcDifferences : public TY_Quarvo {
    // The entries are reached through the general collection access; there is no indexed accessor
    // of its own as in the other lists of a process.
    QUARVO_CLASS(TYClass_InterpolSrfSubProcDifferences, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfSubProcDifferences)
    void InitProperties() override;
    // Lets the collection offer difference sub-processes as its entries, with no minimum number,
    // so a process can do without them.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
};

// The corners are stored as XMin, XMax, YMin, YMax, but CornersAsString writes both minimum values
// first. Code that takes them by position has to know which of the two orders it is dealing with.
#define TYClass_InterpolSrfProcess_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(VALUE, 3, TY_PropertyString, String, Typ, SetTyp, "Typ")                                               \
    X(VALUE, 4, TY_PropertyString, String, Section, SetSection, "Section")                                   \
    X(VALUE, 5, TY_PropertyString, String, DatPraefix, SetDatPraefix, "DatPraefix")                          \
    X(CHILD, 6, TYClass_InterpolSrfDatasourceList, Datasources, "Datasources")                               \
    X(VALUE, 7, TY_PropertyReal, Real, XMin, SetXMin, "XMin")                                                \
    X(VALUE, 8, TY_PropertyReal, Real, XMax, SetXMax, "XMax")                                                \
    X(VALUE, 9, TY_PropertyReal, Real, YMin, SetYMin, "YMin")                                                \
    X(VALUE, 10, TY_PropertyReal, Real, YMax, SetYMax, "YMax")                                               \
    X(VALUE, 11, TY_PropertyInt32, Int32, Rows, SetRows, "Rows")                                             \
    X(VALUE, 12, TY_PropertyInt32, Int32, Cols, SetCols, "Cols")                                             \
    X(VALUE, 13, TY_PropertyString, String, AdditionalData, SetAdditionalData, "AdditionalData")             \
    X(VALUE, 14, TY_PropertyString, String, BlankFile, SetBlankFile, "BlankFile")                            \
    X(VALUE, 15, TY_PropertyString, String, Interpolation, SetInterpolation, "Interpolation")                \
    X(VALUE, 16, TY_PropertyInt32, Int32, SmoothContours, SetSmoothContours, "SmoothContours")               \
    X(CHILD, 17, TYClass_InterpolSrfThemes, Themes, "Themes")                                                \
    X(VALUE, 18, TY_PropertyString, String, TimeStampFile, SetTimeStampFile, "TimeStampFile")                \
    X(VALUE, 19, TY_PropertyString, String, TimeStampName, SetTimeStampName, "TimeStampName")                \
    X(CHILD, 20, TYClass_InterpolSrfSubProcDifferences, SubProcDifferences, "SubProcDifferences")

// One calculation with its input files, its area and grid size, and its outputs. The three lists
// are child objects that the methods use without a null test, so they must exist before any of
// these is called.
class TYClass_InterpolSrfProcess : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfProcess, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfProcess)
    void InitProperties() override;
    // An unnamed process is shown with the same resource text as an unnamed source, theme or
    // sub-process.
    QString GetUserClassName() const override;
    // Counterpart of GetUserClassName: the text given here becomes the stored name that
    // GetProcessName of the monitoring root returns.
    void SetUserClassName(const QString& AName) override { SetName(AName); }

    // Adds to the themes of the process itself; those of a sub-process are separate and are filled
    // through its own AddTheme.
    void AddTheme(const QStringList& AList) { Themes()->AddTheme(AList); }
    // The file of the first (MNrFile) and the second (OfwFile) data source;
    // empty when there is none.
    QString MNrFile() const;
    // With a single data source MNrFile gives its file name and this one is empty. A source
    // without a file name gives an empty text too.
    QString OfwFile() const;
    // Reads the sources in list order, each from its own FileName. It stops at the first one that
    // raises an exception, so success means that all of them were read.
    void ReadDatasources();
    // "XMin/YMin/XMax/YMax" with points.
    QString CornersAsString() const;
    // ",xMin:=..,xMax:=..,yMin:=..,yMax:=..".
    QString GetArea() const;
    // Built like the name in the sub-process, from the process's own prefix and time stamp; the
    // prefix of the monitoring root takes no part.
    QString GetDestFileBaseName() const { return DatPraefix() + TimeStampFile(); }
};

#define TYClass_InterpolSrfProcesses_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfProcess, "Items")

// The calculations below the root. GetProcessName searches them from the front, so their order
// decides between two of the same type.
class TYClass_InterpolSrfProcesses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfProcesses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfProcesses)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // Null for an index out of range, which the search for a process name tests before it reads
    // the type.
    TYClass_InterpolSrfProcess* Process(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InterpolSrfProcess>(At(Index)) : nullptr;
    }
};

// The paths, the database and the prefix are kept as plain texts; no method of the class combines
// them or checks that they exist.
#define TYClass_InterpolSrfMonitoring_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, Database, SetDatabase, "Database")                                \
    X(VALUE, 2, TY_PropertyString, String, MonitoringPath, SetMonitoringPath, "MonitoringPath")              \
    X(VALUE, 3, TY_PropertyString, String, DataPath, SetDataPath, "DataPath")                                \
    X(VALUE, 4, TY_PropertyString, String, DatPraefix, SetDatPraefix, "DatPraefix")                          \
    X(CHILD, 5, TYClass_InterpolSrfProcesses, Processes, "Processes")

// Top of the tree: the processes hang below it, and through them the sources, points, themes and
// sub-processes. The option sets further down are not children of it.
class TYClass_InterpolSrfMonitoring : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfMonitoring, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfMonitoring)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The name of the first process of exactly that type; empty for none.
    QString GetProcessName(const QString& AType) const;
};

// SearchDataPerSect doubles as the switch for the six search settings. The two radii are whole
// numbers, whereas the angles and the ratio are real. VariogramNames is kept as text and does not
// appear in GetOptions.
#define TYClass_InterpolSrfKriging_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Typ, SetTyp, "Typ")                                               \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyInt32, Int32, SearchDataPerSect, SetSearchDataPerSect, "SearchDataPerSect")       \
    X(VALUE, 4, TY_PropertyInt32, Int32, SearchMinData, SetSearchMinData, "SearchMinData")                   \
    X(VALUE, 5, TY_PropertyInt32, Int32, SearchMaxEmpty, SetSearchMaxEmpty, "SearchMaxEmpty")                \
    X(VALUE, 6, TY_PropertyInt32, Int32, SearchRad1, SetSearchRad1, "SearchRad1")                            \
    X(VALUE, 7, TY_PropertyInt32, Int32, SearchRad2, SetSearchRad2, "SearchRad2")                            \
    X(VALUE, 8, TY_PropertyReal, Real, SearchAngle, SetSearchAngle, "SearchAngle")                           \
    X(VALUE, 9, TY_PropertyReal, Real, AnisotropyRatio, SetAnisotropyRatio, "AnisotropyRatio")               \
    X(VALUE, 10, TY_PropertyReal, Real, AnisotropyAngle, SetAnisotropyAngle, "AnisotropyAngle")              \
    X(VALUE, 11, TY_PropertyString, String, VariogramNames, SetVariogramNames, "VariogramNames")

// One set of kriging settings, found by its type and name together. GetOptions starts each option
// with a comma, so its text is meant to follow other arguments and may be empty.
class TYClass_InterpolSrfKriging : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfKriging, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfKriging)
    void InitProperties() override;
    // The search and anisotropy options; a negative SearchDataPerSect
    // leaves out the search, a ratio of 1 and an angle of 0 the anisotropy.
    QString GetOptions() const;
};

#define TYClass_InterpolSrfInterpolations_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfKriging, "Items")

// The entries are of the kriging class whatever text their Typ holds, so another type is told
// apart by that text and not by a class.
class TYClass_InterpolSrfInterpolations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfInterpolations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfInterpolations)
    void InitProperties() override;
    // Offers kriging sets as entries; the class named here is the one FindInterpolation casts to.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Type and name ignoring case; null for none.
    TYClass_InterpolSrfKriging* FindInterpolation(const QString& AType, const QString& AName) const;
};

// VarioType is stored as text and goes into the option text unchanged, so it has to be written in
// the form the gridding program expects.
#define TYClass_InterpolSrfVariogram_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, VarioType, SetVarioType, "VarioType")                             \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyReal, Real, Param1, SetParam1, "Param1")                                          \
    X(VALUE, 4, TY_PropertyReal, Real, Param2, SetParam2, "Param2")                                          \
    X(VALUE, 5, TY_PropertyReal, Real, Power, SetPower, "Power")                                             \
    X(VALUE, 6, TY_PropertyReal, Real, AnisotropyRatio, SetAnisotropyRatio, "AnisotropyRatio")               \
    X(VALUE, 7, TY_PropertyReal, Real, AnisotropyAngle, SetAnisotropyAngle, "AnisotropyAngle")

// A named variogram model. Its ratio and angle are separate from those of the kriging settings,
// and GetVariogram writes them even at 1 and 0.
class TYClass_InterpolSrfVariogram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfVariogram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfVariogram)
    void InitProperties() override;
    // Param2 and Power take no part: the program's variogram model reads
    // only the first parameter.
    QString GetVariogram() const;
};

#define TYClass_InterpolSrfVariograms_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfVariogram, "Items")

// Keeps the variograms that are looked up by name. Names are not forced to be unique, so a second
// entry of the same name stays hidden from FindVariogram.
class TYClass_InterpolSrfVariograms : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfVariograms, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfVariograms)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Ignores case and returns the first match, or null if there is none. The entry still belongs
    // to the list.
    TYClass_InterpolSrfVariogram* FindVariogram(const QString& AName) const;
};

// The three LabelFreq numbers belong together and are used as a group. Item 11 is a variogram
// object inside the label itself, not a reference into a variogram list.
#define TYClass_InterpolSrfLabel_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyInt32, Int32, CurveTolerance, SetCurveTolerance, "CurveTolerance")                \
    X(VALUE, 3, TY_PropertyInt32, Int32, LabelLabelDist, SetLabelLabelDist, "LabelLabelDist")                \
    X(VALUE, 4, TY_PropertyInt32, Int32, LabelEdgeDist, SetLabelEdgeDist, "LabelEdgeDist")                   \
    X(VALUE, 5, TY_PropertyByte, Byte, OrientLabelsUphill, SetOrientLabelsUphill, "OrientLabelsUphill")      \
    X(VALUE, 6, TY_PropertyString, String, LabelFontFace, SetLabelFontFace, "LabelFontFace")                 \
    X(VALUE, 7, TY_PropertyInt32, Int32, LabelFontSize, SetLabelFontSize, "LabelFontSize")                   \
    X(VALUE, 8, TY_PropertyInt32, Int32, LabelFreqFirst, SetLabelFreqFirst, "LabelFreqFirst")                \
    X(VALUE, 9, TY_PropertyInt32, Int32, LabelFreqSet, SetLabelFreqSet, "LabelFreqSet")                      \
    X(VALUE, 10, TY_PropertyInt32, Int32, LabelFreqSkip, SetLabelFreqSkip, "LabelFreqSkip")                  \
    X(CHILD, 11, TYClass_InterpolSrfVariogram, InterpolSrfVariogram, "InterpolSrfVariogram")

// Settings for the labels of contour lines. Only the frequency numbers are turned into an option
// text here; the distances, the font and the tolerance are read one by one through their getters.
class TYClass_InterpolSrfLabel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfLabel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfLabel)
    void InitProperties() override;
    // True if first, set and skip are all 0 or more. For 0, 1 and -1 it is false, since one
    // negative number leaves the group unset.
    bool HasFrequencies() const;
    // Meant to be called after HasFrequencies has said true; it does no test of its own and always
    // gives all three numbers.
    QString GetFrequencies() const;
};

#define TYClass_InterpolSrfLabels_ITEMS(X) X(COLLECTION, TYClass_InterpolSrfLabel, "Items")

// Keeps the label sets that are looked up by name, in the same manner as the variograms.
class TYClass_InterpolSrfLabels : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolSrfLabels, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolSrfLabels)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Uses the same search as FindVariogram: case is ignored, the first match wins and null means
    // none, so the result has to be tested before use.
    TYClass_InterpolSrfLabel* FindLabel(const QString& AName) const;
};
