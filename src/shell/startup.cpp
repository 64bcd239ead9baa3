#include "shell/startup.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace shell {

namespace {

// Each call goes to the made icon as Qt would have made it go to that
// icon's own engine: at one device pixel per pixel, since the sizes an
// engine is handed are already in device pixels.
class MoteurDiffere : public QIconEngine {
 public:
  struct Etat {
    std::function<QIcon()> faire;
    QIcon icone;
    bool faite = false;
  };

  explicit MoteurDiffere(std::shared_ptr<Etat> etat) : etat_(std::move(etat)) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rectangle is already placed and sized by QIcon; its picture is
    // drawn over it at the painter's pixel ratio, as Qt's own engines do.
    const qreal dpr = p->device() ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
    p->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (!(qApp->devicePixelRatio() > 1.0)) return Icone().actualSize(size, mode, state);
    const QPixmap pm = Icone().pixmap(size, 1.0, mode, state);
    return pm.isNull() ? QSize() : pm.size();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icone().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    return Icone().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icone().availableSizes(mode, state);
  }
  bool isNull() override { return etat_->faite && etat_->icone.isNull(); }
  QString key() const override { return QStringLiteral("Icone_Differee"); }
  QIconEngine* clone() const override { return new MoteurDiffere(etat_); }

 private:
  const QIcon& Icone() {
    if (!etat_->faite) {
      etat_->faite = true;
      etat_->icone = etat_->faire();
      etat_->faire = nullptr;
    }
    return etat_->icone;
  }

  // Shared by the copies Qt makes, so the pictures are made once.
  std::shared_ptr<Etat> etat_;
};

bool Vide(const char* valeur) { return valeur == nullptr || *valeur == '\0'; }

// The socket libdbus tries before starting a bus, when XDG_RUNTIME_DIR names
// an absolute folder; empty otherwise.
std::string Socket_Bus_Utilisateur() {
  const char* dossier = std::getenv("XDG_RUNTIME_DIR");
  if (Vide(dossier) || dossier[0] != '/') return {};
  return std::string(dossier) + "/bus";
}

bool Executable(const std::string& chemin) {
  struct stat s {};
  return stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode) && access(chemin.c_str(), X_OK) == 0;
}

// As execvp looks for dbus-launch: every folder of PATH (an empty entry is
// the current folder), or /bin and /usr/bin when PATH is unset.
bool Sur_Le_Chemin(const std::string& nom) {
  const char* chemin = std::getenv("PATH");
  const std::string dossiers = chemin ? chemin : "/bin:/usr/bin";
  std::string::size_type debut = 0;
  for (;;) {
    const std::string::size_type fin = dossiers.find(':', debut);
    std::string dossier = dossiers.substr(debut, fin == std::string::npos ? fin : fin - debut);
    if (dossier.empty()) dossier = ".";
    if (Executable(dossier + "/" + nom)) return true;
    if (fin == std::string::npos) return false;
    debut = fin + 1;
  }
}

}  // namespace

QIcon Icone_Differee(std::function<QIcon()> faire) {
  auto etat = std::make_shared<MoteurDiffere::Etat>();
  etat->faire = std::move(faire);
  return QIcon(new MoteurDiffere(std::move(etat)));
}

StyleBrivane::StyleBrivane(const QString& cle) : QProxyStyle(cle) {}

QIcon StyleBrivane::standardIcon(StandardPixmap icone, const QStyleOption* option,
                                 const QWidget* widget) const {
  // The menu bar asks without an option; an option is only valid while the
  // call lasts, so a call with one is answered at once.
  if (icone != SP_ToolBarHorizontalExtensionButton || option)
    return QProxyStyle::standardIcon(icone, option, widget);
  QPointer<QStyle> base(baseStyle());
  QPointer<QWidget> pour(const_cast<QWidget*>(widget));
  return Icone_Differee([base, pour] {
    QStyle* style = base ? base.data() : QApplication::style();
    return style->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, pour.data());
  });
}

void Installer_Style() { QApplication::setStyle(new StyleBrivane(QApplication::style()->name())); }

bool Lancement_Bus_Vain(const std::string& dossierBinaires) {
  if (!Vide(std::getenv("DBUS_SESSION_BUS_ADDRESS"))) return false;
  // Anything at the socket's place (even what libdbus would turn down) is
  // left for libdbus to judge.
  const std::string socket = Socket_Bus_Utilisateur();
  struct stat s {};
  if (!socket.empty() && lstat(socket.c_str(), &s) == 0) return false;
  return !Executable(dossierBinaires + "/dbus-launch") && !Sur_Le_Chemin("dbus-launch");
}

void Ecarter_Lancement_Bus_Vain(const std::string& dossierBinaires) {
  if (!Lancement_Bus_Vain(dossierBinaires)) return;
  // An empty address counts as none, so it is put back as it was.
  const char* avant = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::optional<std::string> ancienne =
      avant ? std::optional<std::string>(avant) : std::nullopt;
  const std::string socket = Socket_Bus_Utilisateur();
  // The user's socket, just seen absent: should a bus appear there
  // meanwhile, it is the one to use.
  const std::string adresse = "unix:path=" + (socket.empty() ? std::string("/dev/null") : socket);
  setenv("DBUS_SESSION_BUS_ADDRESS", adresse.c_str(), 1);
  QDBusConnection::sessionBus();
  if (ancienne)
    setenv("DBUS_SESSION_BUS_ADDRESS", ancienne->c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

std::thread Lire_Configuration_Polices() {
  return std::thread([] { FcInit(); });
}

}  // namespace shell
