/*
 * Restores a backup file into the open database. The file is extracted to the scratch folder with
 * the configured backup password, and its version is checked. It is then restored with
 * TBackupAntigo for "--formato-antigo", otherwise with TBackup. The extracted files are deleted,
 * the environment's dates are reloaded, and the result is reported. Messages go through
 * ExibirMensagem with codes prefixed "99".
 */
#include "TComandoRestaurar.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TBackup.h"
#include "TBackupAntigo.h"
#include "TBarraProgresso.h"
#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TInterrupcaoCli.h"
#include "TProgressoTerminal.h"
#include "TSessaoCli.h"
#include "TTextoInconsistencia.h"
#include "TTextoTerminal.h"
#include "TUtilitarios.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The code gets a "99" prefix, so "0227" becomes "990227". The button the user chose is returned.
int Mensagem(const QString& codigo, int tipo, int botoes) {
    return TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + codigo, tipo, 0, QString(), 0,
                                                    botoes);
}

// The inconsistencies the revalidation recorded, one per line.
void ListarInconsistencias(TContextoCli& contexto, TIbxUtils& banco) {
    // The lines are printed without a heading; when ListarFechamento returns false, nothing is
    // printed.
    TInconsistencia inconsistencias(&banco);
    if (!inconsistencias.ListarFechamento())
        return;
    for (; !inconsistencias.Fim(); inconsistencias.Proximo())
        contexto.saida << QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))
                       << " - " << TTextoTerminal::Visivel(TTextoInconsistencia::Texto(inconsistencias))
                       << '\n';
}
} // namespace

int TComandoRestaurar::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    // Every occurrence of the flag is removed. Exactly one argument, the backup file, must remain.
    const bool antigo = argumentos.removeAll(QStringLiteral("--formato-antigo")) > 0;
    if (argumentos.size() != 1)
        return ErroUso(contexto, QStringLiteral("Informe o arquivo do backup."));
    // The path is made absolute before the session opens.
    const QString arquivo = QFileInfo(argumentos.first()).absoluteFilePath();
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    const QString temp = contexto.instalacao.PastaTemp();
    if (!QDir().mkpath(temp)) {
        Mensagem(QStringLiteral("0227"), 2, TBotaoMensagem::OK);
        return 1;
    }
    TBarraProgresso barra(contexto.erro);
    TIbxUtils& banco = inicio.Banco();
    bool ok = false;
    bool inconsistencias = false;
    QString codigo;
    QString texto;
    {
        // The progress object and the backup objects live only in this block. The bar is finished
        // inside it, before any final message is shown.
        TProgressoTerminal progresso(barra, {});
        TBackup backup(banco, &progresso);
        barra.Etapa(QStringLiteral("Aguarde validação do Backup!"));
        if (!backup.Extrair(arquivo, temp, inicio.Ambiente().Configuracao().SenhaBackup())) {
            barra.Terminar(false);
            Mensagem(backup.CodigoErro(), 2, TBotaoMensagem::OK);
            if (!backup.TextoErro().isEmpty())
                contexto.erro << TTextoTerminal::Visivel(backup.TextoErro()) << '\n';
            return 1;
        }
        if (antigo) {
            // Old-format backups must pass version check 1. On a mismatch, the extracted files are
            // deleted before the command returns 1.
            if (!backup.VerificarVersao(temp, 1)) {
                TBackup::ExcluirArquivos(temp);
                barra.Terminar(false);
                Mensagem(QStringLiteral("0104"), 2, TBotaoMensagem::OK);
                contexto.erro << "O arquivo não é um backup da versão 1.3.3.\n";
                return 1;
            }
            barra.Etapa(QStringLiteral("Aguarde restauração do Backup!"));
            TBackupAntigo restauracao(banco, &progresso);
            ok = restauracao.Restaurar(temp);
            codigo = restauracao.CodigoErro();
            texto = restauracao.TextoErro();
        } else {
            const bool versaoDiferente = !backup.VerificarVersao(temp, 0);
            bool revalidar = false;
            if (versaoDiferente) {
                // The bar is interrupted before the question, so the prompt is not written over
                // it. revalidar is true only when "Sim" is answered.
                barra.Interromper();
                revalidar = Mensagem(QStringLiteral("0477"), 3, TBotaoMensagem::Sim | TBotaoMensagem::Nao) ==
                            TBotaoMensagem::ResultadoSim;
            }
            barra.Etapa(QStringLiteral("Aguarde restauração do Backup!"));
            // versaoDiferente and revalidar both go to Restaurar; with a matching version,
            // revalidar stays false.
            ok = backup.Restaurar(temp, versaoDiferente, revalidar);
            inconsistencias = backup.InconsistenciasEncontradas();
            codigo = backup.CodigoErro();
            texto = backup.TextoErro();
        }
        // The extracted files are deleted whether the restore succeeded or failed.
        TBackup::ExcluirArquivos(temp);
        barra.Terminar(ok);
    }
    if (!ok) {
        // When an interruption was requested, the command returns 1 without showing the error
        // code.
        if (TInterrupcaoCli::Pedida())
            return 1;
        Mensagem(codigo, 2, TBotaoMensagem::OK);
        if (!texto.isEmpty())
            contexto.erro << TTextoTerminal::Visivel(texto) << '\n';
        return 1;
    }
    // The dates are reloaded only after a successful restore, from the restored database.
    inicio.Ambiente().RecarregarDatas(banco);
    // When inconsistencies were found, the list is printed only on "Sim"; otherwise 0255 is shown.
    // Both paths return 0.
    if (inconsistencias) {
        if (Mensagem(QStringLiteral("0478"), 3, TBotaoMensagem::Sim | TBotaoMensagem::Nao) ==
            TBotaoMensagem::ResultadoSim)
            ListarInconsistencias(contexto, banco);
    } else {
        Mensagem(QStringLiteral("0255"), 2, TBotaoMensagem::OK);
    }
    return 0;
}
