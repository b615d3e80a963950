// The windows in the user's language: a few key texts for each language the
// program speaks, and every text exactly as written for the C locale and for a
// language it does not speak.
#include <QCoreApplication>

#include "MainWindowFixture.h"
#include "config/rules/RuleMessages.h"
#include "dialogs/RuleFeedback.h"
#include "resources/Translations.h"

namespace camtune::test {
namespace {

struct LanguageCase {
  const char* locale;
  bool spoken;                // the program has a translation of its own
  const char* loadButton;     // "Load Config File"
  const char* firstMode;      // the Mode list's first entry, "Picture"
  const char* numberRefused;  // the framework's "请输入一个正整数。"
  const char* saveOk;         // "Save Config File OK!"
  const char* overLength;     // a rule's "输入的字符请不要多于 4 个。", looked up by its template
  const char* closeQuestion;  // "Save the changes to %1 before closing?"
  const char* qtYes;          // Qt's own Yes button of its message boxes
  const char* serialOn;       // what a screen reader calls the "Serial No." row's "On"
};

const LanguageCase kLanguages[] = {
    {"C", false, "Load Config File", "Picture", "请输入一个正整数。", "Save Config File OK!",
     "输入的字符请不要多于 4 个。", "Save the changes to %1 before closing?", "&Yes", "Serial No. On"},
    {"pt_BR", false, "Load Config File", "Picture", "请输入一个正整数。", "Save Config File OK!",
     "输入的字符请不要多于 4 个。", "Save the changes to %1 before closing?", "&Yes", "Serial No. On"},
    {"en_US", true, "Load Config File", "Picture", "Enter a positive whole number.", "Save Config File OK!",
     "Enter no more than 4 characters.", "Save the changes to %1 before closing?", "&Yes", "Serial No. On"},
    {"zh_CN", true, "载入配置文件", "照片", "请输入一个正整数。", "配置文件已保存！", "输入的字符请不要多于 4 个。",
     "关闭前是否保存对 %1 的更改？", "是(&Y)", "序列号 开"},
    {"de_DE", true, "Konfiguration laden", "Foto", "Bitte geben Sie eine positive ganze Zahl ein.",
     "Konfigurationsdatei gespeichert!", "Bitte geben Sie höchstens 4 Zeichen ein.",
     "Änderungen an %1 vor dem Schließen speichern?", "&Ja", "Seriennr. Ein"},
    {"fr_FR", true, "Charger la configuration", "Photo", "Veuillez saisir un entier positif.",
     "Fichier de configuration enregistré !", "Veuillez saisir au plus 4 caractères.",
     "Enregistrer les modifications de %1 avant de fermer ?", "&Oui", "N° de série Marche"},
    {"es_ES", true, "Cargar configuración", "Foto", "Introduzca un número entero positivo.",
     "¡Archivo de configuración guardado!", "Introduzca como máximo 4 caracteres.",
     "¿Guardar los cambios en %1 antes de cerrar?", "&Sí", "N.º de serie Encendido"},
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void TearDown() override { InstallTranslations(QLocale::c()); }
};

TEST_P(LanguageTest, KeyTextsInTheUsersLanguage) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(InstallTranslations(QLocale(QString::fromLatin1(c.locale))), c.spoken);

  ScriptedModalHost host;
  ScopedModalHost use(host);
  CameraConfig config;
  CCamPanelDlg dlg(config, StubDialogs());
  dlg.PrepareModalRun();
  EXPECT_EQ(dlg.Button(IDC_BUTTON_LOAD)->text(), QString::fromUtf8(c.loadButton));
  EXPECT_EQ(dlg.List(IDC_LIST_MODE)->itemText(0), QString::fromUtf8(c.firstMode));
  EXPECT_EQ(AccessibleName(dlg.Item(IDC_RADIO_SERIAL_NO_ON)), QString::fromUtf8(c.serialOn));

  // A refused number, then the save that goes on without it.
  dlg.Edit(IDC_EDIT_VIDEO_LENGTH)->clear();
  QTest::keyClicks(dlg.Edit(IDC_EDIT_VIDEO_LENGTH), QStringLiteral("x"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  host.QueueSaveFile(dir.filePath(QStringLiteral("menu.cfg")));
  dlg.Button(IDC_BUTTON_SAVE)->click();
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0].text, QString::fromUtf8(c.numberRefused));
  EXPECT_EQ(host.Messages()[1].text, QString::fromUtf8(c.saveOk));

  ShowRuleMessage(dlg, RuleMessage{msg::OverLength(4), MessageOwner::Framework});
  ASSERT_EQ(host.Messages().size(), 3u);
  EXPECT_EQ(host.Messages()[2].text, QString::fromUtf8(c.overLength));

  // An edit that no file holds yet: the question before the window closes names
  // the file just saved (Escape; the unscripted answer, Cancel, keeps the window).
  dlg.Edit(IDC_EDIT_VIDEO_LENGTH)->clear();
  QTest::keyClicks(dlg.Edit(IDC_EDIT_VIDEO_LENGTH), QStringLiteral("31"));
  QTest::keyClick(&dlg, Qt::Key_Escape);
  ASSERT_EQ(host.Messages().size(), 4u);
  EXPECT_EQ(host.Messages()[3].text,
            QString::fromUtf8(c.closeQuestion).arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("menu.cfg")))));

  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.qtYes));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                           return std::string(param.param.locale);
                         });

}  // namespace
}  // namespace camtune::test
