/*
 * Prepares a new installation: it creates the three installation folders, writes the default
 * configuration only when none exists, reads that file back, and creates the database at the
 * location, user and password the file names. The configuration is read back even right after
 * being written, so the database settings always come from the file on disk. Each failing step
 * writes to the error stream and returns 1; reaching the end returns 0.
 */
#include "TComandoInit.h"

#include "EBancoDados.h"
#include "TConfiguracao.h"
#include "TCriadorBanco.h"
#include "TIbxUtils.h"
#include "TInicializacao.h"

#include <QDir>
#include <QFile>

namespace {
// NewOnly makes open fail on an existing file, so this never overwrites a configuration. It
// returns false when open fails or when write reports -1.
bool EscreverConfiguracao(const QString& arquivo) {
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text))
        return false;
    return saida.write(TConfiguracao::TextoPadrao().toUtf8()) >= 0;
}
} // namespace

int TComandoInit::Executar(TContextoCli& contexto) {
    const TInstalacao& instalacao = contexto.instalacao;
    for (const QString& pasta : {instalacao.PastaVask(), instalacao.PastaBanco(), instalacao.PastaTemp()}) {
        // mkpath also succeeds when the folder already exists, so running init again passes this
        // loop. The first folder that cannot be made stops the command before any configuration or
        // database work.
        if (!QDir().mkpath(pasta)) {
            contexto.erro << "Não foi possível criar a pasta " << pasta << ".\n";
            return 1;
        }
    }
    const QString arquivoConfiguracao = instalacao.ArquivoConfiguracao();
    if (QFile::exists(arquivoConfiguracao)) {
        contexto.saida << "Configuração existente mantida: " << arquivoConfiguracao << '\n';
    } else if (EscreverConfiguracao(arquivoConfiguracao)) {
        contexto.saida << "Configuração criada: " << arquivoConfiguracao << '\n';
    } else {
        contexto.erro << "Não foi possível gravar " << arquivoConfiguracao << ".\n";
        return 1;
    }

    const auto configuracao = TConfiguracao::Ler(arquivoConfiguracao);
    if (!configuracao) {
        contexto.erro << "Não foi possível ler " << arquivoConfiguracao << ".\n";
        return 1;
    }
    TIbxUtils banco;
    banco.DefinirCaminhoBanco(TInicializacao::LocalBanco(instalacao, configuracao->BancoDados()));
    banco.DefinirUsuario(configuracao->UsuarioBanco());
    banco.DefinirSenha(configuracao->SenhaBanco());
    contexto.saida << "Criando o banco de dados " << banco.CaminhoBanco() << " ...\n";
    // Flushed so the path is shown before the creation starts.
    contexto.saida.flush();
    try {
        TCriadorBanco(banco).Criar();
    } catch (const EBancoDados& falha) {
        // The explanation is preferred; the raw message is used only when the explanation is
        // empty.
        contexto.erro << "Banco de dados não criado: "
                      << (falha.Explicacao().isEmpty() ? falha.Mensagem() : falha.Explicacao()) << '\n';
        return 1;
    }
    // Reached only when Criar threw nothing; the catch returns before this line.
    banco.Desconectar();
    contexto.saida << "Banco de dados criado.\n";
    return 0;
}
