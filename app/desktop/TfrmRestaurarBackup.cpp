/*
 * Restores the whole database from a chosen zip backup. Avancar makes sure the backup and
 * temporary folders exist and gets a file through Escolher, which uses the injected chooser or the
 * open dialog. It then calls Restaurar, which extracts the archive with TBackup and restores it
 * with TBackupAntigo in ModoAntigo or with TBackup otherwise. Every refusal leaves a message code
 * in `codigo`, which Avancar shows with the "99" prefix after releasing the window. The temporary
 * folder is emptied whatever the outcome, and only a successful restore runs the callback, reloads
 * the dates and accepts the dialog.
 */
#include "TfrmRestaurarBackup.h"

#include "TAberturaRelatorio.h"
#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TBackup.h"
#include "TBackupAntigo.h"
#include "TDBUtils.h"
#include "TProgressoJanela.h"
#include "TUtilitarios.h"
#include "TfrmBackup.h"

#include <QDir>
#include <QFileDialog>

namespace {
// Informational message whose key is "99" followed by the given code, with an OK button only.
void Exibir(const QString& codigo) {
    TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + codigo,
                                             static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                             TBotaoMensagem::OK);
}

// True only when the user answers Yes; any other answer counts as No.
bool Perguntar(const QString& codigo) {
    return TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + codigo,
                                                    static_cast<int>(TTipoMensagem::Confirmacao), 0, QString(),
                                                    0, TBotaoMensagem::Sim | TBotaoMensagem::Nao) ==
           TBotaoMensagem::ResultadoSim;
}

// Only ModoAntigo gets the older-release text; any other mode value gets the current one.
QString Explicacao(int modo) {
    return modo == TfrmRestaurarBackup::ModoAntigo
               ? QStringLiteral("Substitui todos os dados do sistema pelos de um arquivo de Backup da "
                                "versão 1.3.3.\n\nClique em Avançar e escolha o arquivo de Backup.")
               : QStringLiteral("Substitui todos os dados do sistema pelos de um arquivo de Backup.\n\n"
                                "Clique em Avançar e escolha o arquivo de Backup.");
}
} // namespace

TfrmRestaurarBackup::TfrmRestaurarBackup(TDBUtils& banco, int modo, QWidget* parent)
    : TJanelaManutencao(QStringLiteral("Restaurar Backup"), Explicacao(modo), parent), m_Banco(banco),
      m_Modo(modo) {
    setObjectName(QStringLiteral("frmRestaurarBackup"));
}

QString TfrmRestaurarBackup::Escolher(const QString& pasta) {
    // A chooser set with DefinirEscolhaArquivo replaces the dialog entirely; an empty answer from
    // either means cancelled.
    if (m_Escolha)
        return m_Escolha(this, pasta);
    return QFileDialog::getOpenFileName(this, QStringLiteral("Escolha o Arquivo de Backup"), pasta,
                                        QStringLiteral("Arquivos Zip (*.zip)"));
}

void TfrmRestaurarBackup::Avancar() {
    const QString pasta = TfrmBackup::PastaBackup();
    // mkpath also succeeds when the folder already exists; a failure stops before any file is
    // asked for.
    if (!QDir().mkpath(pasta)) {
        Exibir(QStringLiteral("0137"));
        return;
    }
    // Trimming makes a blank answer count as a cancel, which returns silently with nothing shown.
    const QString arquivo = Escolher(pasta).trimmed();
    if (arquivo.isEmpty())
        return;
    const QString temp = TAmbiente::Instancia().Instalacao().PastaTemp();
    if (!QDir().mkpath(temp)) {
        Exibir(QStringLiteral("0227"));
        return;
    }
    Mostrar(QStringLiteral("Aguarde validação do Backup!"));
    QString codigo;
    bool inconsistencias = false;
    bool restaurado = false;
    // Any std::exception from extraction or restore becomes code 0104, so the cleanup and Liberar
    // below still run.
    try {
        restaurado = Restaurar(arquivo, temp, codigo, inconsistencias);
    } catch (const std::exception&) {
        restaurado = false;
        codigo = QStringLiteral("0104");
    }
    // Runs on success and failure alike, so no extracted file outlives the attempt.
    TBackup::ExcluirArquivos(temp);
    if (!restaurado) {
        Liberar();
        // The code can be empty when TBackup::Extrair fails without one; the window then just
        // releases without a message.
        if (!codigo.isEmpty())
            Exibir(codigo);
        return;
    }
    Mostrar(QStringLiteral("Preparando visualização da tela!"));
    if (m_AoRestaurar)
        m_AoRestaurar();
    TAmbiente::Instancia().RecarregarDatas(m_Banco);
    Liberar();
    // Only the current-mode path sets this flag, so ModoAntigo always ends with message 0255.
    if (inconsistencias) {
        if (Perguntar(QStringLiteral("0478")))
            TAberturaRelatorio::Inconsistencias(3, parentWidget(), &m_Banco);
    } else {
        Exibir(QStringLiteral("0255"));
    }
    // Only reached on success; every failure returns earlier and leaves the window open for
    // another try.
    accept();
}

bool TfrmRestaurarBackup::Restaurar(const QString& arquivo, const QString& temp, QString& codigo,
                                    bool& inconsistencias) {
    // One progress object, bound to the window's bar, is shared by the extractor and by whichever
    // restorer runs.
    TProgressoJanela progresso(Barra());
    TBackup backup(m_Banco, &progresso);
    // Extraction happens in both modes with the configured backup password; its own error code is
    // passed on as is.
    if (!backup.Extrair(arquivo, temp, TAmbiente::Instancia().Configuracao().SenhaBackup())) {
        codigo = backup.CodigoErro();
        return false;
    }
    if (m_Modo == ModoAntigo) {
        // For ModoAntigo a false version check refuses the archive outright with 0104.
        if (!backup.VerificarVersao(temp, 1)) {
            codigo = QStringLiteral("0104");
            return false;
        }
        Mostrar(QStringLiteral("Aguarde restauração do Backup!"));
        TBackupAntigo antigo(m_Banco, &progresso);
        if (antigo.Restaurar(temp))
            return true;
        codigo = antigo.CodigoErro().isEmpty() ? QStringLiteral("0104") : antigo.CodigoErro();
        return false;
    }
    Mostrar(QStringLiteral("Aguarde restauração do Backup!"));
    // In the current mode a version mismatch does not refuse the archive; question 0477 is asked
    // only then, so `revalidar` is false both for a matching version and for a No.
    const bool versaoDiferente = !backup.VerificarVersao(temp, 0);
    const bool revalidar = versaoDiferente && Perguntar(QStringLiteral("0477"));
    if (!backup.Restaurar(temp, versaoDiferente, revalidar)) {
        codigo = backup.CodigoErro().isEmpty() ? QStringLiteral("0104") : backup.CodigoErro();
        return false;
    }
    inconsistencias = backup.InconsistenciasEncontradas();
    return true;
}
