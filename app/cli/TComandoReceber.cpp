/*
 * Receives bank files in two phases. First TRecepcaoArquivos::Receber brings the channel's files
 * to the mailbox. Then TRecepcaoCaixaPostal lists the messages for the chosen mode and imports
 * them one at a time, each with its own progress bar. One outcome line is printed per message,
 * followed by a summary. Options are checked before the session opens, and the tree is built
 * before the mailbox object, which receives a pointer to it. The command returns 0 only when every
 * listed message was loaded.
 */
#include "TComandoReceber.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TBarraProgresso.h"
#include "TComandoCarregarRetorno.h"
#include "TIbxUtils.h"
#include "TInconsistenciasRetornoCli.h"
#include "TModoRecepcao.h"
#include "TProgressoTerminal.h"
#include "TRecepcaoArquivos.h"
#include "TRecepcaoCaixaPostal.h"
#include "TRelogio.h"
#include "TSessaoCli.h"
#include "TTextoTerminal.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"

#include <QDir>
#include <algorithm>
#include <vector>

namespace {

// Message types passed to ExibirMensagem: 1 for error, 2 for information.
constexpr int kErro = 1;
constexpr int kInformacao = 2;

// Stage names for each import's progress bar, in the order the stages are shown.
const QStringList kEtapas{QStringLiteral("Validando arquivo"), QStringLiteral("Validando informações"),
                          QStringLiteral("Incluindo informações na base")};

// For a loaded message, a rejected resend is checked before the mode. In mode ChaveIdentificacao,
// the rejected count is derived: with 10 trabalhadores and 7 chaves it prints "7 acatada(s), 3
// rejeitada(s)".
QString Desfecho(const TRecepcaoCaixaPostal::TResultadoMensagem& r, int modo) {
    using S = TRecepcaoCaixaPostal::TSituacao;
    switch (r.situacao) {
    case S::Carregada:
        if (r.reenvioRejeitado)
            return QStringLiteral("reenvio rejeitado: %1 guia(s) recusada(s) pelo banco").arg(r.rejeicoes);
        if (modo == TModoRecepcao::ChaveIdentificacao)
            return QStringLiteral(
                       "carregado: %1 empresa(s), %2 movimentação(ões): %3 acatada(s), %4 rejeitada(s)")
                .arg(r.empresas)
                .arg(r.trabalhadores)
                .arg(r.chaves)
                .arg(r.trabalhadores - r.chaves);
        // This reuses the balance text from TComandoCarregarRetorno and keeps everything after its
        // first ": ", so "X: a, b" becomes "a, b".
        if (modo == TModoRecepcao::Saldo)
            return QStringLiteral("carregado: ") +
                   TComandoCarregarRetorno::TextoSaldoCarregado(r.contas, r.vinculosAtualizados, r.alteracoes,
                                                                r.contasRetidas)
                       .section(QStringLiteral(": "), 1);
        return QStringLiteral("carregado: %1 guia(s) de empresa, %2 linha(s) de trabalhador; %3 vínculo(s) "
                              "processado(s)")
            .arg(r.guias)
            .arg(r.trabalhadores)
            .arg(static_cast<qulonglong>(r.vinculosProcessados));
    case S::Recusada:
        return r.mensagem.trimmed().isEmpty()
                   ? QStringLiteral("recusado: nada foi gravado")
                   : QStringLiteral("recusado: nada foi gravado (") + r.mensagem.trimmed() + QLatin1Char(')');
    case S::Interrompida:
        return QStringLiteral("interrompido: nada foi gravado");
    case S::NaoObtida:
        return QStringLiteral("não obtido (") + r.codigo + QStringLiteral("): continua na caixa postal");
    }
    // Reached only for a situacao outside the four cases; it yields an empty outcome.
    return QString();
}

} // namespace

int TComandoReceber::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    int modo = TModoRecepcao::GuiasProcessadas;
    const qsizetype opcaoModo = argumentos.indexOf(QStringLiteral("--modo"));
    if (opcaoModo >= 0) {
        bool numero = false;
        // A non-numeric or missing value becomes 0, which ModoDisponivel then refuses. The min
        // limits removal when "--modo" is last: with only ["--modo"], one item is removed, not
        // two.
        modo = argumentos.value(opcaoModo + 1).toInt(&numero);
        if (!numero)
            modo = 0;
        argumentos.remove(opcaoModo, std::min<qsizetype>(2, argumentos.size() - opcaoModo));
    }
    if (!TRecepcaoCaixaPostal::ModoDisponivel(modo))
        return ErroUso(contexto,
                       QStringLiteral("Informe --modo 4 (guias processadas), --modo 2 (saldo rescisório) "
                                      "ou --modo 3 (ocorrência chave de identificação)."));
    if (!argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Argumento não reconhecido: ") + argumentos.first());
    // Checked after the arguments, so an unknown argument is reported first.
    if (contexto.json)
        return ErroUso(contexto, QStringLiteral("O recebimento não tem saída JSON."));

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TAmbiente& ambiente = sessao.Ambiente();
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    TArvore& arvore = TArvore::Instancia();
    arvore.Construir();

    // What the bank left is first brought to the mailbox (certificate check included; in test
    // mode nothing goes through the channel and RA0494 says so).
    TVerificadorCertificadoCanal certificado(utilitarios, ambiente.Configuracao());
    TRecepcaoArquivos recepcao(sessao.Banco(), utilitarios, ambiente, certificado);
    // Flushed so earlier output appears before anything Receber writes.
    contexto.saida.flush();
    const int baixado = recepcao.Receber();
    // Receber results 0 and 1 both continue to the mailbox; any other value stops with 1 before
    // listing.
    if (baixado != 0 && baixado != 1)
        return 1;

    TRecepcaoCaixaPostal caixa(sessao.Banco(), utilitarios, modo, &arvore);
    // In test mode the path of the mode's test file inside the VASK folder is printed.
    if (ambiente.Configuracao().ModoTesteCanal()) {
        caixa.DefinirModoTeste(contexto.instalacao.PastaVask());
        contexto.saida
            << "Modo de teste: a caixa postal não é consultada; é carregado o arquivo de teste "
            << QDir(contexto.instalacao.PastaVask()).filePath(TRecepcaoCaixaPostal::ArquivoTeste(modo))
            << ".\n";
    }
    // The current time is passed with the scratch folder when received files are to be kept.
    if (ambiente.Configuracao().GuardaArquivos())
        caixa.DefinirGuarda(contexto.instalacao.PastaTemp(), TRelogio::Sistema().Agora());
    std::vector<TRecepcaoCaixaPostal::TMensagemCaixa> mensagens;
    const int listado = caixa.Listar(mensagens);
    // An empty mailbox returns 0 in every mode. Mode ChaveIdentificacao shows CT0484, and the
    // other modes show CT0260 with a mode name. Any other non-zero listing result shows CT0259 and
    // returns 1.
    if (listado == TRecepcaoCaixaPostal::kNadaAguardando && modo == TModoRecepcao::ChaveIdentificacao) {
        utilitarios.ExibirMensagem(QStringLiteral("CT0484"), kInformacao, 0, QString(), 0,
                                   TBotaoMensagem::OK);
        return 0;
    }
    if (listado == TRecepcaoCaixaPostal::kNadaAguardando) {
        utilitarios.ExibirMensagem(QStringLiteral("CT0260"), kInformacao, 0,
                                   modo == TModoRecepcao::Saldo
                                       ? QStringLiteral("Saldo")
                                       : QStringLiteral("Guias Processadas na TAVRA"),
                                   0, TBotaoMensagem::OK);
        return 0;
    }
    if (listado != 0) {
        utilitarios.ExibirMensagem(QStringLiteral("CT0259"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        return 1;
    }

    int carregados = 0;
    for (const TRecepcaoCaixaPostal::TMensagemCaixa& mensagem : mensagens) {
        // A new bar is created for each message, and it writes to the error stream, so the outcome
        // lines on the output stream stay separate.
        TBarraProgresso barra(contexto.erro);
        TRecepcaoCaixaPostal::TResultadoMensagem resultado;
        {
            // The progress object lives only in this block. The mailbox's pointer to it is cleared
            // before the block ends, and the bar is finished only after the progress object is
            // gone.
            TProgressoTerminal progresso(barra, kEtapas);
            caixa.DefinirProgresso(&progresso);
            resultado = caixa.Importar(mensagem);
            caixa.DefinirProgresso(nullptr);
        }
        barra.Terminar(resultado.situacao == TRecepcaoCaixaPostal::TSituacao::Carregada);
        if (resultado.situacao == TRecepcaoCaixaPostal::TSituacao::Carregada)
            ++carregados;
        contexto.saida << TTextoTerminal::Visivel(mensagem.arquivo) << "  " << mensagem.dataGeracao << "  "
                       << Desfecho(resultado, modo);
        // A positive deletion result is appended to the outcome line rather than counted as a
        // failure.
        if (resultado.resultadoExclusao > 0)
            contexto.saida << " (não foi excluído da caixa postal: resultado " << resultado.resultadoExclusao
                           << ')';
        contexto.saida << '\n';
        // Refused messages and rejected resends list their return inconsistencies under the line.
        // The number passed to Listar is chosen by mode.
        if (resultado.situacao == TRecepcaoCaixaPostal::TSituacao::Recusada || resultado.reenvioRejeitado)
            TInconsistenciasRetornoCli::Escrever(
                TInconsistenciasRetornoCli::Listar(sessao.Banco(), modo == TModoRecepcao::Saldo ? 2
                                                                   : modo == TModoRecepcao::ChaveIdentificacao
                                                                       ? 4
                                                                       : 5),
                contexto.saida, QStringLiteral("  "));
        if (!resultado.arquivoGuardado.isEmpty())
            contexto.saida << "  Cópia do arquivo recebido: " << resultado.arquivoGuardado << '\n';
        contexto.saida.flush();
    }
    const int total = static_cast<int>(mensagens.size());
    contexto.saida << "Arquivos recebidos: " << total << "; carregados: " << carregados
                   << "; recusados ou não obtidos: " << total - carregados << ".\n";
    // Example: 3 messages with 2 loaded print "recusados ou não obtidos: 1" and return 1. An empty
    // list that reaches here gives 0 of 0 and returns 0.
    return carregados == total ? 0 : 1;
}
