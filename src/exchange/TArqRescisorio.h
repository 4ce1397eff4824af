#pragma once

#include "TArquivo.h"
#include "TChaveVinculo.h"
#include "TConfiguracao.h"
#include "TEmissaoIdentificadorGuia.h"
#include "TEnvioArquivo.h"
#include "TInstalacao.h"
#include "TProgressoTarefa.h"
#include "TRelogio.h"
#include "TTotaisRescisorio.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TAlteracaoCadastral;
class TCalculo;
class TComplementoSaldo;
class TEmpresa;
class TGuiaEmpresa;
class TGuiaTrabalhador;
class TRegistroArquivo;
class TResponsavel;
class TSaldoRescisorioMinimo;
class TUtilitarios;
class TVinculo;

// The closing run of a collection: calculates and saves every participating bond, writes the
// rescission transmission file (500-character records in the Windows code page, lines ended by
// CR LF) into the installation's scratch folder as "VASK" + local time "yyyymmddhhmmss" +
// ".VSK", keeps its payment guides, sends it under a protocol and, once the channel accepted
// it, moves the bonds it holds from state 1 to 2 and erases the opening (TConclusaoFechamento)
// before it commits — or rolls all of it back. Its inconsistencies are file kind 3 and outlive the rollback:
// 377 a record of the wrong length, 422 a calculation that failed, 449 a fine base below the category's
// minimum, 372 a missing index, 352 no protocol number, 353 no readable receipt time, 250 the channel's
// result 18 or a protocol that could not be confirmed. Each of them fails the run (after the
// bond at hand). A failure that is not an inconsistency leaves its four-digit message in
// MensagemResultado(): "0157" to "0173" the channel's refusals 1 to 17, "0173" a file that
// could not be written or sent, "0227" a scratch folder that could not be created, "0108" no
// participating bond, "0144" a database failure, "0396" an inconsistency that could not be
// recorded.
class TArqRescisorio : public TArquivo {
public:
    static constexpr int kTipoArquivo = 3;
    // The file identifier of a header from its positions 1-340.
    using TIdentificador = std::function<QString(const QString& texto)>;

    TArqRescisorio(TDBUtils* banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                   const TInstalacao& instalacao, TRelogio& relogio = TRelogio::Sistema());
    ~TArqRescisorio() override;

    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }
    // How the channel is called (see TEnvioArquivo); directly when none is set.
    void DefinirExecucaoCanal(TEnvioArquivo::TExecucaoCanal execucao) {
        m_ExecucaoCanal = std::move(execucao);
    }
    // Without one, the identifier takes the database server's time.
    void DefinirIdentificador(TIdentificador identificador) { m_Identificador = std::move(identificador); }

    // Where the guide identifiers are issued; the process-wide issuer when none is set.
    void DefinirEmissao(TEmissaoIdentificadorGuia& emissao) { m_Emissao = &emissao; }

    // The closing run; true when the file was sent and everything committed.
    bool Gerar();
    // The run stopped because the cancel flag was raised.
    bool Cancelado() const { return m_Cancelado; }
    // The generated file of the last run (empty when none was written).
    const QString& Arquivo() const { return m_Arquivo; }
    // Where the generated file was kept (GRAVA_ARQUIVO = "S"); empty when it was not.
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }
    // A path that receives a copy of the exact bytes generated, whatever the run's outcome and
    // in test mode too (empty: none).
    void DefinirCopia(const QString& caminho) { m_Copia = caminho; }
    // Why the copy could not be written (empty when it was, or none was asked for).
    const QString& FalhaCopia() const { return m_FalhaCopia; }
    // The channel's answer to the last send; -1 when nothing was sent.
    int ResultadoCanal() const { return m_ResultadoCanal; }
    // The protocol number and send time of the last successful run.
    const QString& ProtocoloEnviado() const { return m_ProtocoloEnviado; }
    TDateTime DataEnvio() const { return m_DataEnvio; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    bool Executar();
    bool Continuar();
    void Criar();
    bool EscreverCabecalho(const QString& certificado);
    bool AbrirEmpresa();
    bool FecharEmpresa();
    void ProcessarVinculo();
    bool EscreverComplementos(int tipo, const QString& linhaTrabalhador);
    bool SalvarArquivo();
    // Writes the copy asked for by DefinirCopia.
    void CopiarArquivo();
    bool Transmitir();
    // Appends the record with its counter, or records 377 at its line when its length is wrong.
    bool Adicionar(TRegistroArquivo& registro, const TDadosInconsistencia& dados);
    void Registrar(int mensagem, const TDadosInconsistencia& dados, int linha = 0);
    TDadosInconsistencia DadosResponsavel();
    TDadosInconsistencia DadosEmpresa(const QString& registro);
    TDadosInconsistencia DadosVinculo(const QString& registro);
    // A write the run cannot go on without; raises when it failed.
    void Exigir(bool gravado);

    TUtilitarios& m_Utilitarios;
    TConfiguracao m_Configuracao;
    TInstalacao m_Instalacao;
    TRelogio& m_Relogio;
    TProgressoTarefa m_ProgressoNulo;
    TProgressoTarefa* m_Progresso = nullptr;
    TEnvioArquivo::TExecucaoCanal m_ExecucaoCanal;
    TIdentificador m_Identificador;
    TEmissaoIdentificadorGuia* m_Emissao = &TEmissaoIdentificadorGuia::Processo();

    std::unique_ptr<TEnvioArquivo> m_Envio;
    std::unique_ptr<TResponsavel> m_Responsavel;
    std::unique_ptr<TCalculo> m_Calculo;
    std::unique_ptr<TVinculo> m_Vinculo;
    std::unique_ptr<TEmpresa> m_Empresa;
    std::unique_ptr<TComplementoSaldo> m_Complemento;
    std::unique_ptr<TAlteracaoCadastral> m_Alteracao;
    std::unique_ptr<TSaldoRescisorioMinimo> m_Minimo;
    std::unique_ptr<TGuiaEmpresa> m_GuiaEmpresa;
    std::unique_ptr<TGuiaTrabalhador> m_GuiaTrabalhador;

    bool m_Cancelado = false;
    QString m_Arquivo;
    QString m_ArquivoGuardado;
    QString m_Copia;
    QString m_FalhaCopia;
    int m_ResultadoCanal = -1;
    QString m_ProtocoloEnviado;
    TDateTime m_DataEnvio = NullDate;
    TDateTime m_DataPagamento = NullDate;
    TTotaisRescisorio m_TotaisEmpresa;
    TTotaisRescisorio m_TotaisArquivo;
    // The index of the current employer's record 10 among the lines (-1 before the first).
    qsizetype m_LinhaEmpresa = -1;
    // The bonds whose records were written.
    std::vector<TChaveVinculo> m_Enviados;
};
