/*
 * Runs "backup". It resolves the target to an absolute path and checks that the target's folder
 * exists before opening a session. It then creates the temporary folder and has TBackup write the
 * archive with the configured backup password. A progress bar on the error output follows the
 * work. Each failure shows a numbered message and returns 1.
 */
#include "TComandoBackup.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TBackup.h"
#include "TBarraProgresso.h"
#include "TIbxUtils.h"
#include "TProgressoTerminal.h"
#include "TSessaoCli.h"
#include "TTextoTerminal.h"
#include "TUtilitarios.h"

#include <QDir>
#include <QFileInfo>

int TComandoBackup::Executar(TContextoCli& contexto) {
    if (contexto.argumentos.size() != 1)
        return ErroUso(contexto, QStringLiteral("Informe o arquivo do backup."));
    // Resolved against the current directory, so the folder check and the final message both use
    // the full path.
    const QString arquivo = QFileInfo(contexto.argumentos.first()).absoluteFilePath();
    if (!QFileInfo(arquivo).absoluteDir().exists())
        return ErroUso(contexto,
                       QStringLiteral("A pasta do arquivo não existe: ") + QFileInfo(arquivo).absolutePath());
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    const QString temp = contexto.instalacao.PastaTemp();
    // mkpath also succeeds when the folder already exists; only a failed creation stops here.
    if (!QDir().mkpath(temp)) {
        TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("990227"), 2, 0, QString(), 0,
                                                 TBotaoMensagem::OK);
        return 1;
    }
    TBarraProgresso barra(contexto.erro);
    bool ok = false;
    {
        TProgressoTerminal progresso(barra, {});
        barra.Etapa(QStringLiteral("Aguarde geração do Backup!"));
        TBackup comProgresso(inicio.Banco(), &progresso);
        ok = comProgresso.Gerar(arquivo, temp, inicio.Ambiente().Configuracao().SenhaBackup());
        barra.Terminar(ok);
        if (!ok) {
            // The message code is "99" followed by the backup's own code, so a code "05" would
            // show message "9905".
            TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + comProgresso.CodigoErro(), 2, 0,
                                                     QString(), 0, TBotaoMensagem::OK);
            // The backup's error text is written only when it is not empty.
            if (!comProgresso.TextoErro().isEmpty())
                contexto.erro << TTextoTerminal::Visivel(comProgresso.TextoErro()) << '\n';
            return 1;
        }
    }
    contexto.saida << "Backup gravado em " << TTextoTerminal::Visivel(arquivo) << '\n';
    return 0;
}
