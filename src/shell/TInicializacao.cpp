/*
 * Runs the start and the end of a session in a fixed order. The logs are pointed at the
 * installation's files first, then the configuration is read, then the database is set up and
 * connected. Only after all of that succeeds is the scratch folder entered. Encerrar undoes the
 * last two steps in reverse order.
 */
#include "TInicializacao.h"

#include "TAmbiente.h"
#include "TConfiguracao.h"
#include "TIbxUtils.h"
#include "TUsoPastaTemp.h"
#include "TUtilitarios.h"


TInicializacao::TInicializacao(const TInstalacao& instalacao, TIbxUtils& banco, TUtilitarios& utilitarios,
                               TAmbiente& ambiente)
    : m_Instalacao(instalacao), m_Banco(banco), m_Utilitarios(utilitarios), m_Ambiente(ambiente) {}

// An empty configured location falls back to the installation's database file.
QString TInicializacao::LocalBanco(const TInstalacao& instalacao, const QString& bancoConfigurado) {
    return bancoConfigurado.isEmpty() ? instalacao.ArquivoBanco() : bancoConfigurado;
}

TSituacaoInicio TInicializacao::Iniciar() {
    // These three calls come first so that any failure below can be logged to the installation's
    // files.
    m_Utilitarios.DefinirArquivoLogErro(m_Instalacao.ArquivoLogErro());
    m_Ambiente.DefinirInstalacao(m_Instalacao);
    m_Banco.DefinirArquivoLog(m_Instalacao.ArquivoLogSql());

    const auto configuracao = TConfiguracao::Ler(m_Instalacao.ArquivoConfiguracao());
    if (!configuracao) {
        // The message box is shown only when a presenter is set; without one, the missing
        // configuration is reported only by the return value.
        if (TApresentadorMensagem* apresentador = m_Utilitarios.Apresentador())
            apresentador->ExibirCaixaSistema(QStringLiteral("Arquivo VASK.ini não existente."),
                                             QStringLiteral("ZORV Eletrônica - Arquivo não encontrado"),
                                             TIconeCaixa::Erro);
        return TSituacaoInicio::SemConfiguracao;
    }
    try {
        // The path, user and password are set before Connect. The dates are then reloaded from the
        // connected database, and the SQL log is switched by the configuration only after
        // connecting.
        m_Banco.DefinirCaminhoBanco(LocalBanco(m_Instalacao, configuracao->BancoDados()));
        m_Banco.DefinirUsuario(configuracao->UsuarioBanco());
        m_Banco.DefinirSenha(configuracao->SenhaBanco());
        m_Banco.Connect();
        m_Ambiente.RecarregarDatas(m_Banco);
        m_Ambiente.DefinirConfiguracao(*configuracao);
        m_Banco.AtivarLog(configuracao->LogSql());
    } catch (const std::exception& falha) {
        m_Utilitarios.TratarExcecao(falha);
        return TSituacaoInicio::FalhaBanco;
    }

    // Reached only after a successful connection, so a failed start never enters the scratch
    // folder.
    TUsoPastaTemp::Entrar(m_Instalacao.PastaTemp());
    return TSituacaoInicio::Pronto;
}

bool TInicializacao::PossuiEmpresa() {
    // FIRST 1 asks for at most one row, which is enough to tell an empty table from a filled one.
    return !m_Banco.Query(QStringLiteral("SELECT FIRST 1 NU_INSCRICAO FROM SFGTBG02_EMPRESA"))->Vazio();
}

void TInicializacao::Encerrar() {
    TUsoPastaTemp::Sair(m_Instalacao.PastaTemp());
    m_Banco.Desconectar();
}
