#include "forms/picture_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "forms/services.h"

namespace forms {

namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

QString Quoted(const QString& path) {
  return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path));
}

// Extensions that name the same kind of file.
QStringList Aliases(const QString& pattern) {
  const QString p = pattern.toLower();
  if (p == QLatin1String("*.jpg")) return {QStringLiteral("*.jpeg")};
  if (p == QLatin1String("*.jpeg")) return {QStringLiteral("*.jpg")};
  if (p == QLatin1String("*.tif")) return {QStringLiteral("*.tiff")};
  if (p == QLatin1String("*.tiff")) return {QStringLiteral("*.tif")};
  return {};
}

// The description and patterns of each entry of a classic filter.
struct FilterEntry {
  QString description;
  QStringList patterns;
};

std::vector<FilterEntry> ParseFilter(const QString& classic) {
  std::vector<FilterEntry> out;
  const QStringList parts = classic.split('|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry e;
    e.description = parts[i].trimmed();
    const int paren = e.description.indexOf('(');
    if (paren >= 0) e.description = e.description.left(paren).trimmed();
    for (const QString& raw : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString p = raw.trimmed();
      if (p.isEmpty()) continue;
      if (!e.patterns.contains(p, Qt::CaseInsensitive)) e.patterns << p;
      for (const QString& a : Aliases(p))
        if (!e.patterns.contains(a, Qt::CaseInsensitive)) e.patterns << a;
    }
    out.push_back(e);
  }
  return out;
}

}  // namespace

QImage ReadPictureFile(const QString& path, QString* error, qint64 maxBytes) {
  SetError(error, QString());
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    SetError(error, QStringLiteral("Le fichier %1 est introuvable.").arg(Quoted(path)));
    return QImage();
  }
  if (!info.isFile()) {
    SetError(error, QStringLiteral("%1 n'est pas un fichier.").arg(Quoted(path)));
    return QImage();
  }
  if (info.size() > maxBytes) {
    SetError(error, QStringLiteral("Le fichier %1 est trop volumineux.").arg(Quoted(path)));
    return QImage();
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(Quoted(path)));
    return QImage();
  }
  // At most one byte more than allowed: a file that grows meanwhile is
  // still refused.
  QByteArray bytes = file.read(maxBytes + 1);
  if (bytes.size() > maxBytes) {
    SetError(error, QStringLiteral("Le fichier %1 est trop volumineux.").arg(Quoted(path)));
    return QImage();
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
  if (img.isNull()) {
    SetError(error,
             QStringLiteral("Le fichier %1 n'est pas une image reconnue.").arg(Quoted(path)));
    return QImage();
  }
  return img;
}

bool WritePictureFile(const QImage& image, const QString& path, const QString& format,
                      QString* error) {
  SetError(error, QString());
  const QByteArray fmt = format.toLower().toLatin1();
  if (image.isNull() || path.isEmpty()) {
    SetError(error, QStringLiteral("Il n'y a pas d'image à enregistrer."));
    return false;
  }
  if (!QImageWriter::supportedImageFormats().contains(fmt)) {
    SetError(error, QStringLiteral("Le format d'image « %1 » n'est pas disponible.").arg(format));
    return false;
  }
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    QImageWriter writer(&file, fmt);
    if (writer.write(image) && file.commit()) return true;
    file.cancelWriting();
  }
  SetError(error, QStringLiteral("Le fichier %1 ne peut pas être enregistré.").arg(Quoted(path)));
  return false;
}

QString WithFormatExtension(const QString& path, const QString& format) {
  if (path.isEmpty() || format.isEmpty()) return path;
  const QString ext = format.toLower();
  const QString name = QFileInfo(path).fileName();
  QStringList kept = {QStringLiteral("*.") + ext};
  kept << Aliases(kept.first());
  for (const QString& k : kept)
    if (name.endsWith(k.mid(1), Qt::CaseInsensitive)) return path;
  QString base = path;
  if (name.endsWith('.')) base.chop(1);
  return base + '.' + ext;
}

QString UnusableSaveName(const QString& path) {
  if (path.contains('"'))
    return QStringLiteral(
               "Le nom %1 contient un guillemet (\"), qu'un nom de fichier ne peut "
               "pas contenir.")
        .arg(Quoted(path));
  return QString();
}

QString StartFolder(const QString& dir) {
  if (!dir.isEmpty() && QFileInfo(dir).isDir()) return dir;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QStringList FilterPatterns(const QString& classic) {
  QStringList all;
  for (const FilterEntry& e : ParseFilter(classic))
    for (const QString& p : e.patterns)
      if (!all.contains(p, Qt::CaseInsensitive)) all << p;
  return all;
}

bool FilterAccepts(const QString& classic, const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  for (const QString& p : FilterPatterns(classic)) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(name).hasMatch()) return true;
  }
  return false;
}

void ConfigureFileDialog(QFileDialog& dialog, const QString& classicFilter, const QString& dir) {
  // Qt's own dialog: its filters follow the flags below on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  QStringList filters;
  for (const FilterEntry& e : ParseFilter(classicFilter))
    filters << QStringLiteral("%1 (%2)").arg(e.description, e.patterns.join(' '));
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setDirectory(StartFolder(dir));
}

QImage OpenPicture(QWidget* owner, const QString& title, const QString& filter, const QString& dir,
                   QString* error, QString* chosen) {
  SetError(error, QString());
  const QString name = services().GetOpenFileName(owner, title, filter, StartFolder(dir));
  if (chosen) *chosen = name;
  if (name.isEmpty()) return QImage();
  return services().LoadPicture(name, error);
}

SaveResult SavePicture(QWidget* owner, const QImage& image, const QString& title,
                       const QString& filter, const QString& dir, const QString& defaultName,
                       const QString& format, QString* error, QString* saved) {
  SetError(error, QString());
  if (saved) saved->clear();
  QString name = services().GetSaveFileName(owner, title, filter, StartFolder(dir), defaultName);
  if (name.isEmpty()) return SaveResult::Cancelled;
  const QString unusable = UnusableSaveName(name);
  if (!unusable.isEmpty()) {
    SetError(error, unusable);
    return SaveResult::Failed;
  }
  name = WithFormatExtension(name, format);
  if (services().FileExists(name)) {
    const int answer = services().MsgBox(
        QStringLiteral("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(Quoted(name)),
        mb::YesNo + mb::Exclamation + mb::DefaultButton2);
    if (answer != mb::Yes) return SaveResult::Cancelled;
  }
  if (!services().SavePictureFile(image, name, format, error)) return SaveResult::Failed;
  if (saved) *saved = name;
  return SaveResult::Saved;
}

}  // namespace forms
