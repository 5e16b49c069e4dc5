// The text-document report generator: fills an OpenDocument text template
// (".odt") with parameter values and evaluated value macros and writes the
// result as a new ".odt". It works on "content.xml" and "styles.xml" as plain
// texts (found by regular expressions, replaced as text); every value it
// inserts is XML-escaped, so a value such as "Smith & Sons" keeps the
// document loadable. The change protocol records every value macro, each
// unsupported picture format and each failed layout macro.
//
// The layouts named by layout macros are produced by no part of the program:
// the layout pass prepares one request per macro (without the database's
// user name and password, which nothing consumes) and leaves the macros in
// the document as they are.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTemporaryDir;

class TYClass_InputPropertiesValues;

enum TODTMakroType : quint8 {
    odtmt_ImageFormat = 0,
    odtmt_ProduceImage = 1,
    odtmt_ProduceText = 2,
    odtmt_ProduceMakro = 3,
};
enum TODTMessageType : quint8 { odtmet_success = 0, odtmet_warning = 1, odtmet_error = 2 };

#define TYClass_ODTChangeProtocol_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, MakroText, SetMakroText, "MakroText")                             \
    X(VALUE, 2, TY_PropertyString, String, ProtocolText, SetProtocolText, "ProtocolText")                    \
    X(ENUM, 3, TY_PropertyByte, TODTMakroType, MakroType, SetMakroType, "MakroType")                         \
    X(ENUM, 4, TY_PropertyByte, TODTMessageType, MessageType, SetMessageType, "MessageType")

class TYClass_ODTChangeProtocol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ODTChangeProtocol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ODTChangeProtocol)
    void InitProperties() override;
    // Entries sort by their outcome.
    TY_Variant GetSortValue() const override;
};

#define TYClass_ODTChangeProtocols_ITEMS(X) X(COLLECTION, TYClass_ODTChangeProtocol, "Items")

class TYClass_ODTChangeProtocols : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ODTChangeProtocols, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ODTChangeProtocols)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ODTChangeProtocol* EntryAt(int Index) const
    {
        return CollectionItemClass<TYClass_ODTChangeProtocol>(Index);
    }
    // Appended with the next sort ID.
    TYClass_ODTChangeProtocol* AddProtocol(TODTMakroType MakroType, TODTMessageType MessageType,
                                           const QString& MakroText, const QString& ProtocolText);
    int CountOf(TODTMessageType MessageType) const;
};

// & < > and the double quotation mark as XML entities.
QString QuarvoODTEscape(const QString& Text);

#define TYCLASS_QuarvoOpenDocumentText_ITEMS(X)

class TYCLASS_QuarvoOpenDocumentText : public TY_Quarvo {
    QUARVO_CLASS(TYCLASS_QuarvoOpenDocumentText, TY_Quarvo)
    QUARVO_ITEMS(TYCLASS_QuarvoOpenDocumentText)
    void InitProperties() override;

    // Unpacks the template (into AExtractFolder, or a new temporary folder
    // when empty) and collects its parameter placeholders. A file that
    // cannot be read, is no zip archive, holds a refused entry (absolute or
    // "..") or lacks "content.xml" or "styles.xml" raises 2916 with the file
    // name; no document is open afterwards and a temporary folder is gone.
    void OpenDocument(const QString& AFileName, const QString& AExtractFolder);
    bool IsOpen() const { return !FFileName.isEmpty(); }
    bool PropertiesValuesFilled() const;
    void PrepareDocument();
    void ProducePropertiesValues();
    // AReplace has no effect on the layout pass; the user name and the
    // password are not written into the requests.
    void ProduceLayouts(const QString& ADatabaseName, const QString& ADataBaseUserName,
                        const QString& ADataBasePassword, bool AReplace);
    void ProduceMakros(bool AReplace);
    // Writes the filled document: "mimetype" first and stored, then every
    // other file of the extraction folder in sorted order, deflated. An
    // empty name is refused (it would overwrite the template); a failure
    // leaves an earlier file of that name as it was.
    void SaveToFile(const QString& AFileName);
    void ResetDocument();
    void CloseDocument();

    TYClass_InputPropertiesValues* InputPropertiesValues() const { return FInputPropertiesValues.get(); }
    TYClass_ODTChangeProtocols* ODTChangeProtocols() const { return FODTChangeProtocols.get(); }
    const QString& Document() const { return FDocument; }
    const QString& Styles() const { return FStyles; }
    const QString& FileName() const { return FFileName; }
    const QString& ExtractFolder() const { return FExtractFolder; }
    // The requests the last layout pass prepared, in the order made.
    QStringList LayoutRequests;

    // Evaluates one "$...$" expression; by default the system variables'
    // macro calculation of the object model.
    std::function<QString(const QString& Expression)> MacroEvaluator;
    // The progress window's cancel flag, asked by the layout pass after a failed macro.
    std::function<bool()> OnCancelQuery;

    // ---- Parts of the run, public for the tests ----
    // Every match in "content.xml", then "styles.xml"; Distinct: sorted
    // without regard to case, duplicates (case ignored) removed.
    QStringList FindMacros(const QString& Pattern, bool Distinct) const;
    // The text after the last "?" before the closing "#" of a layout macro.
    static QString MacroParameterText(const QString& Makro);
    static QStringList MacroParameters(const QString& Makro);
    static QString MacroParameter(const QStringList& Params, const QString& Name);
    static QString GetPicturePath(const QString& Makro);
    // 1 .jpg, 11 .png, 21 .emf, 31 .wmf and anything else.
    static int GetImageType(const QString& Path, QString& Extension);
    void MarkMacro(const QString& Makro, const QString& Message, const QString& TrailingText, bool IsError,
                   bool FirstOnly);
    // Every occurrence (case ignored) in both texts.
    void ReplaceMacro(const QString& Makro, const QString& Value);
    void InsertMarkStyles();

private:
    void CollectParameters();
    void AddParameterValues(const QString& Pattern, int PropertyType);
    // Replaces, in one pass per text, every match of Pattern whose text (case
    // ignored) is a key of Values.
    void ReplaceAll(const QString& Pattern, const QHash<QString, QString>& Values);
    QString BuildLayoutRequest(const QStringList& Params, const QString& DatabaseName, bool IsImage,
                               int ImageType) const;
    void ProduceLayoutImages(const QString& DatabaseName);
    void ProduceLayoutTexts(const QString& DatabaseName);
    QString Evaluate(const QString& Expression) const;

    QString FDocument;
    QString FDocumentSave;
    QString FStyles;
    QString FStylesSave;
    QString FFileName;
    QString FExtractFolder;
    bool FIsTempFolder = false;
    // The temporary extraction folder; removed with the generator too.
    std::shared_ptr<QTemporaryDir> FTempDir;
    QuarvoPtr<TYClass_InputPropertiesValues> FInputPropertiesValues;
    QuarvoPtr<TYClass_ODTChangeProtocols> FODTChangeProtocols;
};
