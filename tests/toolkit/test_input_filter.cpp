// The year boxes' key filter: which keys pass silently, which show a
// "Marvek" message, and the refused character that the change step removes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "forms/controls.h"
#include "forms/testing_services.h"
#include "toolkit/input_filter.h"

namespace {

// Types text into a widget as key presses and releases, one per character.
void TypeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &release);
  }
}

constexpr int kMarvekFlags = 16 + 65536;
const QString kChiffre = QStringLiteral("Veuillez saisir un chiffre !");
const QString kVirgule = QStringLiteral("Vous avez déjà saisi une virgule !");

struct KeyCase {
  const char* text;  // the box's text before the key
  int key;
  const char* message;  // nullptr: no message
  QString refused;
};

TEST(FiltreSaisieNombre, JudgesEachKey) {
  const KeyCase cases[] = {
      {"2009", '0', nullptr, ""},
      {"2009", '9', nullptr, ""},
      {"2009", '-', nullptr, ""},
      {"2009", '+', nullptr, ""},
      {"2009", '.', nullptr, ""},
      {"2009", 8, nullptr, ""},   // backspace
      {"2009", 13, nullptr, ""},  // Enter
      {"1", ',', nullptr, ""},    // first comma
      {"1,5", ',', "Vous avez déjà saisi une virgule !", ","},
      {"2009", 'a', "Veuillez saisir un chiffre !", "a"},
      {"2009", ' ', "Veuillez saisir un chiffre !", " "},
      {"2009", 27, "Veuillez saisir un chiffre !", QString(QChar(27))},  // Escape
      {"2009", 0xE9, "Veuillez saisir un chiffre !", QStringLiteral("é")},
      {"2009", 0x80, "Veuillez saisir un chiffre !", QStringLiteral("€")},  // ANSI, not Latin-1
  };
  for (const auto& c : cases) {
    forms::testing::ScriptedServices svc;
    QWidget host;
    forms::TextBox box(&host);
    box.SetText(QString::fromUtf8(c.text));
    QString refused = QStringLiteral("stale");
    toolkit::Filtre_Saisie_Nombre(box, static_cast<std::int16_t>(c.key), refused);
    SCOPED_TRACE(testing::Message() << "text=" << c.text << " key=" << c.key);
    EXPECT_EQ(refused, c.refused);
    if (!c.message) {
      EXPECT_TRUE(svc.msgBoxes.empty());
    } else {
      ASSERT_EQ(svc.msgBoxes.size(), 1u);
      EXPECT_EQ(svc.msgBoxes[0].prompt, QString::fromUtf8(c.message));
      EXPECT_EQ(svc.msgBoxes[0].flags, kMarvekFlags);
      EXPECT_EQ(svc.msgBoxes[0].title, QStringLiteral("Marvek"));
    }
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.text));  // the filter never edits the box
  }
}

TEST(RetirerCaractereRefuse, FirstOccurrenceOnlyAndNothingWhenAbsent) {
  QString text = QStringLiteral("1,5,");
  QString refused = QStringLiteral(",");
  EXPECT_TRUE(toolkit::Retirer_Caractere_Refuse(text, refused));
  EXPECT_EQ(text, QStringLiteral("15,"));  // the comma typed earlier goes
  EXPECT_TRUE(refused.isEmpty());

  // A refused control key put nothing into the box: nothing is deleted.
  text = QStringLiteral("2009");
  refused = QString(QChar(27));
  EXPECT_TRUE(toolkit::Retirer_Caractere_Refuse(text, refused));
  EXPECT_EQ(text, QStringLiteral("2009"));
  EXPECT_TRUE(refused.isEmpty());

  // Nothing refused: the change step goes on with its own work.
  EXPECT_FALSE(toolkit::Retirer_Caractere_Refuse(text, refused));
  EXPECT_EQ(text, QStringLiteral("2009"));
}

// The protocol with a real text box: the message shows while the key is
// handled, before the key reaches the box; then the change step removes it.
class YearBox : public ::testing::Test {
 protected:
  void SetUp() override {
    box = new forms::TextBox(&host);
    box->Move(0, 0, 1200, 315);
    box->KeyPress = [this](int& KeyAscii) {
      toolkit::Filtre_Saisie_Nombre(*box, static_cast<std::int16_t>(KeyAscii), refused);
    };
    box->Change = [this] {
      ++changes;
      QString t = box->Text();
      if (toolkit::Retirer_Caractere_Refuse(t, refused)) box->SetText(t);
    };
    svc.onMsgBox = [this](const forms::testing::MsgBoxCall&) { textAtMessage = box->Text(); };
    host.show();
    box->SetText(QStringLiteral("2009"));
    changes = 0;
  }
  forms::testing::ScriptedServices svc;
  QWidget host;
  forms::TextBox* box = nullptr;
  QString refused;
  QString textAtMessage;
  int changes = 0;
};

TEST_F(YearBox, LetterIsAnnouncedThenRemoved) {
  box->edit()->setCursorPosition(4);
  TypeText(box->edit(), QStringLiteral("a"));
  ASSERT_EQ(svc.Prompts(), std::vector<QString>{kChiffre});
  EXPECT_EQ(textAtMessage, QStringLiteral("2009"));  // before the key went in
  EXPECT_EQ(box->Text(), QStringLiteral("2009"));
  EXPECT_TRUE(refused.isEmpty());
}

TEST_F(YearBox, MinusAndPointPassSilently) {
  box->SetText(QString());
  TypeText(box->edit(), QStringLiteral("-4.5"));
  EXPECT_TRUE(svc.msgBoxes.empty());
  EXPECT_EQ(box->Text(), QStringLiteral("-4.5"));
}

TEST_F(YearBox, SecondCommaRemovesTheFirst) {
  box->SetText(QString());
  TypeText(box->edit(), QStringLiteral("1,5,"));
  ASSERT_EQ(svc.Prompts(), std::vector<QString>{kVirgule});
  EXPECT_EQ(box->Text(), QStringLiteral("15,"));
}

}  // namespace
