// The open and save file dialogs: the request's filters (name and pattern,
// matched regardless of case as the system matches file names), proposed
// name, default extension and rules in a QFileDialog; the path chosen comes
// back in the file system's own bytes.
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "qt_backend.h"
#include "text.h"
#include "uikit/file_dialog.h"

namespace uikit::qt {

int RunFileDialog(const FileDialogRequest& request, QWidget* parent, std::string* path) {
  QFileDialog dialog(parent);
  // Qt's own dialog: the same on every desktop and without one.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(Own(request.open ? u8"ファイルを開く" : u8"名前を付けて保存"));
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                         : QFileDialog::AnyFile);
  if (!(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    // "name (*.a *.b)": Qt reads the patterns from the parentheses and,
    // told to, shows only the name, which already names them.
    QString patterns = FromCp932(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << FromCp932(filter.name) + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
  }
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(FromCp932(request.defaultExtension));
  if (!request.fileName.empty()) dialog.selectFile(FromCp932(request.fileName));
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().first());
  if (path) path->assign(chosen.constData(), std::size_t(chosen.size()));
  return IDOK;
}

}  // namespace uikit::qt
