/*
 * Runs the closing of the open collection from the terminal. Executar strips --sem-canal and
 * --arquivo, refuses JSON and leftover arguments, opens a session, and loads the tree and the
 * responsible party. It wires the task, the generator and TFechamentoMovimento around one
 * configuration copy, with a progress bar on the error stream. Fechar decides the outcome. The
 * copy report and the per-outcome lines follow, and the closing inconsistencies are read back from
 * the database when a refusal or failure calls for them.
 */
#include "TComandoFechar.h"

#include "TAmbiente.h"
#include "TArvore.h"
#include "TBarraProgresso.h"
#include "TConversao.h"
#include "TFechamentoMovimento.h"
#include "TFormatacao.h"
#include "TGeradorArquivoRescisorio.h"
#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TProgressoTerminal.h"
#include "TResponsavel.h"
#include "TSessaoCli.h"
#include "TTarefaFechamento.h"
#include "TTextoInconsistencia.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {

// The closing inconsistencies, one line each: company, worker, message with its content.
void EscreverInconsistencias(TIbxUtils& banco, QTextStream& saida) {
    TInconsistencia inconsistencias(&banco);
    // When the list cannot be read nothing is written, not even the heading.
    if (!inconsistencias.ListarFechamento())
        return;
    saida << "Inconsistências do fechamento:\n";
    for (; !inconsistencias.Fim(); inconsistencias.Proximo()) {
        const QString texto = TTextoInconsistencia::Texto(inconsistencias);
        saida << "  ";
        if (!inconsistencias.InscricaoEmpresa().trimmed().isEmpty())
            saida << "Empresa " << inconsistencias.InscricaoEmpresa().trimmed() << "  ";
        // A PIS of "0" counts as no worker, so the line carries only the company and the message.
        if (!inconsistencias.PIS().trimmed().isEmpty() && inconsistencias.PIS().trimmed() != u"0")
            saida << "PIS " << TFormatacao::MascaraPIS(inconsistencias.PIS().trimmed()) << " ("
                  << inconsistencias.NomeEmpregado().trimmed() << ")  ";
        // The message number is zero-padded to four digits: 74 prints as "0074".
        saida << QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0')) << " - "
              << texto << '\n';
    }
}

// Type 1 gets the CNPJ mask; any other type shows the inscription trimmed as stored.
QString TextoInscricao(const TResponsavel& responsavel) {
    return responsavel.TipoInscricao() == 1 ? TFormatacao::MascaraCNPJ(responsavel.Inscricao())
                                            : responsavel.Inscricao().trimmed();
}

// The hook of the terminal's messages lives as long as the bar it closes.
class TGanchoMensagens {
public:
    // Sets the hook on construction and clears it with nullptr on destruction, so the hook is not
    // left referring to the lambda's captured locals once they go; copying is deleted so only one
    // object clears it.
    TGanchoMensagens(TApresentadorTerminal& apresentador, std::function<void()> acao)
        : m_Apresentador(apresentador) {
        m_Apresentador.DefinirAntesDeEscrever(std::move(acao));
    }
    ~TGanchoMensagens() { m_Apresentador.DefinirAntesDeEscrever(nullptr); }
    TGanchoMensagens(const TGanchoMensagens&) = delete;
    TGanchoMensagens& operator=(const TGanchoMensagens&) = delete;

private:
    TApresentadorTerminal& m_Apresentador;
};

} // namespace

int TComandoFechar::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    // removeAll counts every occurrence, so a repeated flag is accepted.
    const bool semCanal = argumentos.removeAll(QStringLiteral("--sem-canal")) > 0;
    QString copia;
    const qsizetype opcaoArquivo = argumentos.indexOf(QStringLiteral("--arquivo"));
    if (opcaoArquivo >= 0) {
        copia = argumentos.value(opcaoArquivo + 1);
        // Removes the option and its value, or just the option when it is last: for ["--arquivo"]
        // the count is min(2, 1) = 1, and the empty value then fails the check below.
        argumentos.remove(opcaoArquivo, std::min<qsizetype>(2, argumentos.size() - opcaoArquivo));
        if (copia.trimmed().isEmpty())
            return ErroUso(contexto, QStringLiteral("Informe o caminho da cópia com --arquivo CAMINHO."));
        const QFileInfo destino(copia);
        // The path must name a file in a folder that already exists; it is then made absolute, so
        // the report below shows the full path.
        if (destino.isDir() || !destino.absoluteDir().exists())
            return ErroUso(contexto, QStringLiteral("A cópia do arquivo não pode ser gravada em ") + copia +
                                         QStringLiteral(": informe um arquivo numa pasta existente."));
        copia = destino.absoluteFilePath();
    }
    if (!argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Argumento não reconhecido: ") + argumentos.first());
    if (contexto.json)
        return ErroUso(contexto, QStringLiteral("O fechamento não tem saída JSON."));
    // Without --yes, the apresentador is told to require an answer to the confirmation.
    if (!contexto.apresentador.ResponderSim())
        contexto.apresentador.ExigirResposta();

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TIbxUtils& banco = sessao.Banco();
    TAmbiente& ambiente = sessao.Ambiente();
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    // The configuration is a copy. With --sem-canal its transmission flag is set to "N" and pushed
    // back into the environment, and the same copy goes to the certificate check and the task.
    TConfiguracao configuracao = ambiente.Configuracao();
    if (semCanal) {
        configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
        ambiente.DefinirConfiguracao(configuracao);
    }

    TArvore& arvore = TArvore::Instancia();
    if (!arvore.Construir()) {
        contexto.erro << arvore.Falha() << '\n';
        return 1;
    }
    TResponsavel responsavel(&banco, &arvore);
    // A party with inscription type 0 is treated as not registered.
    if (!responsavel.ConsultarResponsavel() || responsavel.TipoInscricao() == 0) {
        contexto.erro << "Nenhum responsável cadastrado: cadastre-o com \"zorv-cli responsavel gravar\" "
                         "ou importe um arquivo de folha.\n";
        return 1;
    }
    contexto.saida << "Responsável: " << TextoInscricao(responsavel) << " - "
                   << responsavel.RazaoSocial().trimmed() << '\n';
    if (ambiente.DataPagamento() > 0)
        contexto.saida << "Data de recolhimento: " << TConversao::TextoData(ambiente.DataPagamento()) << '\n';

    TVerificadorCertificadoCanal certificado(utilitarios, configuracao);
    if (!certificado.CanalAtivo())
        contexto.saida << "Modo de teste: o arquivo não passa pelo canal de transmissão e o certificado "
                          "digital não é verificado.\n";
    // Flushed before the bar starts writing to the error stream, so the header lines come out
    // first.
    contexto.saida.flush();

    TBarraProgresso barra(contexto.erro);
    TProgressoTerminal progresso(barra, TTarefaFechamento::Etapas());
    TTarefaFechamento tarefa(&banco, utilitarios, configuracao, ambiente.Instalacao());
    tarefa.Arquivo().DefinirCopia(copia);
    TGeradorArquivoRescisorio gerador(tarefa, progresso, utilitarios);
    TFechamentoMovimento fechamento(banco, arvore, ambiente, utilitarios, certificado, gerador);
    TResultadoFechamento resultado = TResultadoFechamento::Recusado;
    {
        // While the hook is set, any message the terminal writes first flushes standard output and
        // interrupts the bar, so the message does not share a line with it. The hook ends with
        // this block, before the copy report.
        TGanchoMensagens gancho(contexto.apresentador, [&] {
            contexto.saida.flush();
            barra.Interromper();
        });
        resultado = fechamento.Fechar();
        barra.Interromper();
    }
    // The copy is reported whatever the outcome; it is announced only when no copy failure was
    // recorded and the file exists.
    if (!copia.isEmpty()) {
        if (!tarefa.Arquivo().FalhaCopia().isEmpty())
            contexto.erro << "A cópia do arquivo gerado não pôde ser gravada em " << copia << ": "
                          << tarefa.Arquivo().FalhaCopia() << '\n';
        else if (QFileInfo::exists(copia))
            contexto.saida << "Cópia do arquivo gerado: " << copia << '\n';
    }

    switch (resultado) {
    case TResultadoFechamento::Concluido: {
        const TArqRescisorio& arquivo = tarefa.Arquivo();
        contexto.saida << "Protocolo: " << TFormatacao::TextoProtocolo(arquivo.ProtocoloEnviado()) << '\n'
                       << "Envio: "
                       << QLocale::c().toString(TDataHora::ParaDataHora(arquivo.DataEnvio()),
                                                QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                       << '\n';
        if (!certificado.CanalAtivo())
            contexto.saida << "Modo de teste: nada foi enviado ao banco.\n";
        // A concluded closing still answers 1 when the copy asked for could not be written.
        return arquivo.FalhaCopia().isEmpty() ? 0 : 1;
    }
    case TResultadoFechamento::Recusado:
        // Inconsistencies are listed only when Fechar left inconsistent nodes.
        if (!fechamento.NosInconsistentes().isEmpty())
            EscreverInconsistencias(banco, contexto.saida);
        return 1;
    case TResultadoFechamento::NaoConfirmado:
        contexto.saida << "Fechamento não confirmado: nada foi enviado.\n";
        return 1;
    case TResultadoFechamento::GeracaoCancelada:
        contexto.saida << "Fechamento cancelado: nada foi enviado.\n";
        return 1;
    case TResultadoFechamento::FalhaGeracao:
        if (fechamento.MostrarRelatorio())
            EscreverInconsistencias(banco, contexto.saida);
        return 1;
    }
    // Reached only for a value outside the cases above.
    return 1;
}
