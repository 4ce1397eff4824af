/*
 * Runs the backup step of a maintenance window. Avancar creates the installation's backup folder
 * and lets the user, or an injected chooser, pick the archive path, proposing a name built from a
 * timestamp. It then prepares the scratch folder and has TBackup write the archive with the
 * configured password, with progress shown in the window's bar. Scratch files are removed and
 * Liberar runs whether or not the backup worked. On failure the code is shown with the "99" prefix
 * and the window stays open; on success it closes accepted.
 */
#include "TfrmBackup.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TBackup.h"
#include "TDBUtils.h"
#include "TProgressoJanela.h"
#include "TResultado.h"
#include "TUtilitarios.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Shows an information message with only an OK button; the code shown is "99" followed by codigo.
void Exibir(const QString& codigo) {
    TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + codigo,
                                             static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                             TBotaoMensagem::OK);
}
} // namespace

TfrmBackup::TfrmBackup(TDBUtils& banco, QWidget* parent)
    : TJanelaManutencao(QStringLiteral("Backup do Sistema"),
                        QStringLiteral("Gera uma cópia de todos os dados do sistema em um arquivo "
                                       "compactado e protegido.\n\nClique em Avançar e escolha onde gravar "
                                       "o arquivo de Backup."),
                        parent),
      m_Banco(banco) {
    setObjectName(QStringLiteral("frmBackup"));
}

QString TfrmBackup::PastaBackup() {
    return TAmbiente::Instancia().Instalacao().PastaVask() + QStringLiteral("/Backup");
}

QString TfrmBackup::NomeProposto() {
    QString momento;
    try {
        auto resultado = m_Banco.Query(
            QStringLiteral("SELECT CAST(CURRENT_TIMESTAMP AS VARCHAR(24)) AS MOMENTO FROM RDB$DATABASE"));
        if (!resultado->Vazio())
            momento = resultado->Campo(QStringLiteral("MOMENTO")).AsString();
    } catch (const std::exception&) {
        // Without the server's time the computer's is proposed.
    }
    // Only digits are kept. Fewer than 12 digits, whether from no answer or from the caught
    // exception, switch to the local clock as yyyyMMddHHmm, and only the first 12 digits go into
    // the name.
    momento.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (momento.size() < 12)
        momento = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"));
    return QStringLiteral("ZORV_db_") + momento.left(12) + QStringLiteral(".zip");
}

QString TfrmBackup::Escolher(const QString& pasta, const QString& nome) {
    if (m_Escolha)
        return m_Escolha(this, pasta, nome);
    QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar Backup da Base de Dados"),
                                                   QDir(pasta).filePath(nome),
                                                   QStringLiteral("Arquivos Zip (*.zip)"));
    // A typed name without an extension gets ".zip". A cancelled dialog's empty path stays empty,
    // which makes Avancar stop.
    if (!caminho.isEmpty() && QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".zip");
    return caminho;
}

void TfrmBackup::Avancar() {
    const QString pasta = PastaBackup();
    if (!QDir().mkpath(pasta)) {
        Exibir(QStringLiteral("0137"));
        return;
    }
    const QString arquivo = Escolher(pasta, NomeProposto());
    // A blank answer means the choice was cancelled, so the method returns without any message.
    if (arquivo.trimmed().isEmpty())
        return;
    const QString temp = TAmbiente::Instancia().Instalacao().PastaTemp();
    if (!QDir().mkpath(temp)) {
        Exibir(QStringLiteral("0227"));
        return;
    }
    Mostrar(QStringLiteral("Aguarde geração do Backup!"));
    bool gerado = false;
    // This default code is kept when the backup fails or throws without setting a code of its own.
    QString codigo = QStringLiteral("0107");
    if (m_Banco.Conectado()) {
        try {
            // When the progress reaches stage 2, the message switches to the compression notice.
            TProgressoJanela progresso(Barra(), [this](int etapa) {
                if (etapa == 2)
                    Mostrar(QStringLiteral("Aguarde compactação do Backup!"));
            });
            TBackup backup(m_Banco, &progresso);
            gerado = backup.Gerar(arquivo.trimmed(), temp, TAmbiente::Instancia().Configuracao().SenhaBackup());
            if (!gerado && !backup.CodigoErro().isEmpty())
                codigo = backup.CodigoErro();
        } catch (const std::exception&) {
            gerado = false;
        }
    }
    // Cleanup and Liberar run on every path that got this far, including after a caught exception.
    TBackup::ExcluirArquivos(temp);
    Liberar();
    // Without a connection no message is shown and the window stays open.
    if (!m_Banco.Conectado())
        return;
    if (!gerado) {
        Exibir(codigo);
        return;
    }
    accept();
}
