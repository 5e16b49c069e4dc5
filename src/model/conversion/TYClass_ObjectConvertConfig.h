// Object conversions: which object types a conversion applies to, its
// switches, and its three code transformers (general data code to code,
// layer-description phrases to dictionary codes, further tables code to
// code). A configuration of conversions is one ".CNV" file of the
// configuration folder: the standard SEP3 file, or "<object type>.CNV" for an
// object type's own conversion.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

class TYClass_DictCodeTransformer;
class TYClass_DictCodeTransformers;
class TYClass_SvzCodeTransformer;
class TYClass_ObjectConversion;

inline constexpr const char* kObjectConversionStreamID = "Quarvo20-ObjectConversion";
// The transfer list of the layer-description phrases in the configuration folder.
inline constexpr const char* kSvzTransferListFile = "SVZ-SEP1-SEP3.trl";

#define TYClass_ObjectConvertOptions_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Boolean, HandleIncompleteTexts, SetHandleIncompleteTexts,                   \
      "HandleIncompleteTexts")                                                                               \
    X(VALUE, 2, TY_PropertyByte, Boolean, MainRockCorrection, SetMainRockCorrection, "MainRockCorrection")   \
    X(VALUE, 3, TY_PropertyByte, Boolean, ExtractErrata, SetExtractErrata, "ExtractErrata")                  \
    X(VALUE, 4, TY_PropertyByte, Boolean, ExtractSublayers, SetExtractSublayers, "ExtractSublayers")         \
    X(VALUE, 5, TY_PropertyString, String, ReportPath, SetReportPath, "ReportPath")                          \
    X(VALUE, 6, TY_PropertyByte, Boolean, Casing, SetCasing, "Casing")                                       \
    X(VALUE, 7, TY_PropertyByte, Boolean, Sampling, SetSampling, "Sampling")                                 \
    X(VALUE, 8, TY_PropertyByte, Boolean, DataSequences, SetDataSequences, "DataSequences")

class TYClass_ObjectConvertOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectConvertOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectConvertOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_ObjectConversion_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, ObjectTypes, SetObjectTypes, "ObjectTypes")                       \
    X(CHILD_AT, 3, TYClass_ObjectConvertOptions, 1, ObjectConvertOptions, "ObjectConvertOptions")            \
    X(CHILD_AT, 4, TYClass_DictCodeTransformer, 2, GenCodeTransformer, "GenCodeTransformer")                 \
    X(CHILD_AT, 5, TYClass_SvzCodeTransformer, 3, SvzCodeTransformer, "SvzCodeTransformer")                  \
    X(CHILD_AT, 6, TYClass_DictCodeTransformers, 4, DictTransformers, "DictTransformers")

class TYClass_ObjectConversion : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectConversion, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectConversion)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    void SetUserClassName(const QString& AName) override { SetName(AName); }
    qint32 GetImageIndex() const override { return 97; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The configuration's ConversionType decides the children shown.
    void TreeViewUI_CreateChildNodes() override;

    TYClass_ObjectConvertOptions* GetObjectConvertOptions() const { return ObjectConvertOptions(); }
    TYClass_DictCodeTransformer* GetGenCodeTransformer() const;
    TYClass_SvzCodeTransformer* GetSvzCodeTransformer() const;
    TYClass_DictCodeTransformers* GetDictTransformers() const;

    // One line of ObjectTypes (split at CR, LF or CR LF, not trimmed) equals
    // the descriptor without regard to case.
    bool HasObjectType(const QString& AObjectType) const;
    // The built-in defaults when the configuration folder (with its
    // trailing "/") holds the transfer list: its phrases, then the 22
    // general-data dictionaries; without the list nothing at all.
    void Initialize(const QString& AConfigFolder);
    // The same with the program's configuration folder.
    void Initialize();
    // The children the editing tree shows (also without a tree).
    QList<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_ObjectConversions_ITEMS(X) X(COLLECTION, TYClass_ObjectConversion, "")

class TYClass_ObjectConversions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectConversions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectConversions)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 128; }

    TYClass_ObjectConversion* ConversionAt(int Index) const;
    // The first conversion, in list order, that names the object type.
    TYClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const;
};

enum TObjConvType : quint8 { cotSep3 = 0, cotOther = 1 };

#define TYClass_ObjectConvertConfig_ITEMS(X)                                                                 \
    X(CHILD_AT, 1, TYClass_ObjectConversions, 1, ObjectConversions, "ObjectConversions")

class TYClass_ObjectConvertConfig : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_ObjectConvertConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectConvertConfig)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 7178;
    }
    // "Quarvo20-ObjectConversion" 2.2, no old stream class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The header is checked (another identifier or a newer version raises
    // the stream's error and nothing is loaded); a version-1 file keeps its
    // texts in 8 bits (the system ANSI page, Windows-1252 unless the
    // installation says otherwise) and is read in the reader's legacy mode.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // Not stored: which children the editing tree shows under a conversion.
    TObjConvType ConversionType = cotSep3;

    TYClass_ObjectConversions* GetObjectConversions() const { return ObjectConversions(); }
    TYClass_ObjectConversion* GetObjectConversion(const QString& AObjectType) const
    {
        return GetObjectConversions()->GetObjectConversion(AObjectType);
    }
    // The standard SEP3 conversion file of the program's configuration.
    static QString StandardFileName();
    // Replaces the contents by the file; a missing file raises 1044 with its name.
    void LoadStandard(const QString& AFileName);
    void LoadStandard() { LoadStandard(StandardFileName()); }
    void SaveStandard(const QString& AFileName) { SaveQuarvoClassToFile(AFileName); }
    void SaveStandard() { SaveStandard(StandardFileName()); }
    // A new configuration: the standard file when it exists, else one
    // conversion with its built-in defaults.
    void Initialize(const QString& AStandardFile, const QString& AConfigFolder);
    void Initialize();
};
