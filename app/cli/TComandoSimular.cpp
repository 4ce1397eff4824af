/*
 * Runs the simulation of the open collection and builds one JSON object from it, which is then
 * printed either as JSON or as text tables. Executar builds the tree and, with --json, sends the
 * run's messages to a collector. It then runs TSimulacao over every bond and maps its company rows
 * through Empresa. Inside one transaction it maps its worker rows through Vinculo, which reads
 * each bond again to fill in its detail figures. The closing inconsistencies are appended last.
 * The text writer reads back the same JSON object, so the key names are the only link between
 * building and printing: renaming a key on one side needs the same change on the other.
 */
#include "TComandoSimular.h"

#include "TApresentadorColetor.h"
#include "TArvore.h"
#include "TConversao.h"
#include "TDetalhesRecolhimento.h"
#include "TEscopoTransacao.h"
#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TSessaoCli.h"
#include "TSimulacao.h"
#include "TTextoInconsistencia.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Part codes, chosen by the part's position in the detail figures: index 0 prints "406" and index
// 3 prints "400".
const char* const kCodigos[4] = {"406", "407", "408", "400"};

// Gives the word stored under "resultado"; a value outside the listed cases falls through to an
// empty string.
QString Resultado(TResultadoSimulacao resultado) {
    switch (resultado) {
    case TResultadoSimulacao::Listada:
        return QStringLiteral("listada");
    case TResultadoSimulacao::SemParticipantes:
        return QStringLiteral("sem participantes");
    case TResultadoSimulacao::Inconsistente:
        return QStringLiteral("inconsistente");
    case TResultadoSimulacao::Vazia:
        return QStringLiteral("vazia");
    case TResultadoSimulacao::TotalNegativo:
        return QStringLiteral("total negativo");
    }
    return QString();
}

// The company grid's inscription: the CNPJ mask for type 1, else twelve digits.
QString InscricaoEmpresa(int tipo, qint64 inscricao) {
    const QString numero = QString::number(inscricao);
    // For example, type 2 with inscription 12345 gives "000000012345".
    return tipo == 1 ? TFormatacao::MascaraCNPJ(numero) : numero.rightJustified(12, QLatin1Char('0'));
}

// The inscription is kept twice: the raw digits are what EscreverTexto compares to attach bonds to
// their company, and the formatted text is what it prints.
QJsonObject Empresa(const TLinhaEmpresaSimulacao& linha) {
    return {{"tipoInscricao", linha.tipoInscricao},
            {"inscricao", QString::number(linha.inscricao)},
            {"inscricaoFormatada", InscricaoEmpresa(linha.tipoInscricao, linha.inscricao)},
            {"razaoSocial", linha.razaoSocial.trimmed().toUpper()},
            {"dataPrevistaPagamento", TConversao::TextoData(linha.dataPagamento)},
            {"total", linha.total}};
}

QJsonObject Parte(const char* codigo, const TParteDetalhes& parte) {
    return {{"codigo", QString::fromLatin1(codigo)},
            {"titulo", parte.titulo},
            {"dataDevida", TConversao::TextoData(parte.dataDevida)},
            {"base", parte.base},
            {"deposito", parte.deposito},
            {"jam", parte.jam},
            {"multa", parte.multa},
            {"contribuicao", parte.contribuicao},
            {"multaContribuicao", parte.multaContribuicao}};
}

// Builds one bond's object: first the simulation row's own fields, then the detail figures. When
// the bond lookup or Preencher fails, the object still goes into the list, with "erro" set to the
// details' error code padded to six digits (42 gives "000042") and no parts, so one bond that
// cannot be detailed does not stop the listing.
QJsonObject Vinculo(const TLinhaTrabalhadorSimulacao& linha, TIbxUtils& banco,
                    TDetalhesRecolhimento& detalhes) {
    QJsonObject objeto{{"tipoInscricao", linha.tipoInscricao},
                       {"inscricao", QString::number(linha.inscricao)},
                       {"pis", QString::number(linha.pis).rightJustified(11, QLatin1Char('0'))},
                       {"categoria", linha.categoria},
                       {"admissao", TConversao::TextoData(linha.admissao)},
                       {"nome", linha.nome.trimmed()},
                       {"dataMovimentacao", TConversao::TextoData(linha.dataMovimentacao)},
                       {"total", linha.total}};
    // detalhes is shared by every row and refilled by each Preencher; only the TVinculo is made
    // fresh per row, on the shared connection.
    TVinculo vinculo(&banco);
    if (!vinculo.ConsultarVinculo(linha.Chave()) || !detalhes.Preencher(vinculo)) {
        objeto.insert("erro", QString::number(detalhes.CodigoErro()).rightJustified(6, QLatin1Char('0')));
        return objeto;
    }
    const TFigurasDetalhes& figuras = detalhes.Figuras();
    QJsonArray partes;
    // Each part takes the code at its own index in kCodigos.
    for (size_t i = 0; i < figuras.partes.size(); ++i)
        partes.append(Parte(kCodigos[i], figuras.partes[i]));
    objeto.insert("movimentacao", figuras.movimentacao);
    objeto.insert("avisoPrevio", figuras.avisoPrevio);
    objeto.insert("partes", partes);
    // The fine base is the base of the fourth part, the one printed as "400".
    objeto.insert("baseMulta", figuras.partes[3].base);
    objeto.insert("totalTrabalhador", figuras.totalTrabalhador);
    objeto.insert("totalRecolher", figuras.totalRecolher);
    return objeto;
}

// Lists the closing inconsistencies, walking the cursor with Fim and Proximo. The array is empty
// when ListarFechamento fails. The message number is padded to four digits, so 7 becomes "0007".
QJsonArray Inconsistencias(TIbxUtils& banco) {
    QJsonArray linhas;
    TInconsistencia inconsistencias(&banco);
    if (!inconsistencias.ListarFechamento())
        return linhas;
    for (; !inconsistencias.Fim(); inconsistencias.Proximo())
        linhas.append(QJsonObject{
            {"mensagem", QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))},
            {"texto", TTextoInconsistencia::Texto(inconsistencias)},
            {"pis", inconsistencias.PIS().trimmed()},
            {"nome", inconsistencias.NomeEmpregado().trimmed()},
            {"inscricao", inconsistencias.InscricaoEmpresa().trimmed()}});
    return linhas;
}

QString Dinheiro(const QJsonValue& valor) {
    return TFormatacao::TextoDinheiro(valor.toDouble());
}

// Prints one bond under its company. A bond that carries "erro" gets only the error line and its
// row total. Any other bond gets the movement line, an eight-column table of parts and the totals.
void EscreverVinculo(QTextStream& saida, const QJsonObject& v) {
    saida << "  PIS " << TFormatacao::MascaraPIS(v["pis"].toString()) << "  " << v["nome"].toString()
          << "  categoria " << v["categoria"].toInt() << "  admissão " << v["admissao"].toString() << '\n';
    if (v.contains("erro")) {
        saida << "    Não foi possível detalhar o cálculo (" << v["erro"].toString() << ").\n";
        saida << "    Total a recolher: " << Dinheiro(v["total"]) << '\n';
        return;
    }
    saida << "    Movimentação: " << v["movimentacao"].toString();
    // The notice period is printed only when the details gave a non-empty text.
    if (!v["avisoPrevio"].toString().isEmpty())
        saida << "  Aviso prévio: " << v["avisoPrevio"].toString();
    saida << '\n';
    const QStringList titulos{"Parte", "Vencimento", "Base",     "Depósito",
                              "JAM",   "Multa",      "Contrib.", "Multa contrib."};
    // Widths match titulos and the cells by index. The header and every row use the same widths so
    // the columns line up. Qt's justify calls pad but do not cut, so a value wider than its column
    // pushes the rest of the line to the right.
    const QList<int> larguras{6, 12, 15, 13, 13, 13, 13, 15};
    QString linha = QStringLiteral("    ");
    for (qsizetype i = 0; i < titulos.size(); ++i)
        linha += i < 2 ? titulos[i].leftJustified(larguras[i]) : titulos[i].rightJustified(larguras[i]);
    saida << linha << '\n';
    for (const QJsonValue& valor : v["partes"].toArray()) {
        const QJsonObject p = valor.toObject();
        const QStringList celulas{p["codigo"].toString(),      p["dataDevida"].toString(),
                                  Dinheiro(p["base"]),         Dinheiro(p["deposito"]),
                                  Dinheiro(p["jam"]),          Dinheiro(p["multa"]),
                                  Dinheiro(p["contribuicao"]), Dinheiro(p["multaContribuicao"])};
        linha = QStringLiteral("    ");
        for (qsizetype i = 0; i < celulas.size(); ++i)
            linha += i < 2 ? celulas[i].leftJustified(larguras[i]) : celulas[i].rightJustified(larguras[i]);
        saida << linha << '\n';
    }
    // The last figure is the simulation row's "total", the same value the error branch prints.
    saida << "    Base da multa rescisória: " << Dinheiro(v["baseMulta"])
          << "  Total do trabalhador: " << Dinheiro(v["totalTrabalhador"])
          << "  Total a recolher: " << Dinheiro(v["total"]) << '\n';
}

// For each company, prints its header and then every bond whose raw "inscricao" equals the
// company's. A bond that matches no company is not printed. The inconsistency section appears only
// when there is at least one inconsistency.
void EscreverTexto(QTextStream& saida, const QJsonObject& resultado) {
    const QJsonArray vinculos = resultado["vinculos"].toArray();
    for (const QJsonValue& valor : resultado["empresas"].toArray()) {
        const QJsonObject e = valor.toObject();
        saida << "Empresa " << e["inscricaoFormatada"].toString() << " - " << e["razaoSocial"].toString()
              << "  Data prevista pgto: " << e["dataPrevistaPagamento"].toString()
              << "  Valor a recolher: " << Dinheiro(e["total"]) << '\n';
        for (const QJsonValue& v : vinculos)
            if (v.toObject()["inscricao"] == e["inscricao"])
                EscreverVinculo(saida, v.toObject());
    }
    const QJsonArray inconsistencias = resultado["inconsistencias"].toArray();
    if (inconsistencias.isEmpty())
        return;
    saida << "Inconsistências:\n";
    for (const QJsonValue& valor : inconsistencias) {
        const QJsonObject i = valor.toObject();
        saida << "  PIS " << i["pis"].toString() << " (" << i["nome"].toString()
              << "): " << i["mensagem"].toString() << " - " << i["texto"].toString() << '\n';
    }
}

} // namespace

int TComandoSimular::Executar(TContextoCli& contexto) {
    // Any positional argument is a usage error.
    if (!contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Uso: zorv-cli simular [--json]"));
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    if (!arvore.Construir()) {
        contexto.erro << arvore.Falha() << '\n';
        return 1;
    }

    // With --json the run's messages go into the JSON text.
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    TApresentadorColetor coletor(contexto.apresentador);
    if (contexto.json)
        utilitarios.DefinirApresentador(&coletor);
    // Guard declared after coletor, so it is destroyed first. On every way out of Executar it
    // points the shared utilities back at the terminal presenter, so the singleton never keeps the
    // address of the collector after it has died.
    struct TRestaurar {
        TUtilitarios& utilitarios;
        TApresentadorMensagem& terminal;
        ~TRestaurar() { utilitarios.DefinirApresentador(&terminal); }
    } restaurar{utilitarios, contexto.apresentador};

    TSimulacao simulacao(inicio.Banco(), arvore, inicio.Ambiente(), utilitarios);
    // The company and worker lists are read below whatever the outcome; the outcome only sets the
    // "resultado" word and the exit code.
    const TResultadoSimulacao resultado = simulacao.SimularMovimento(TEscopoSimulacao::Todos);

    QJsonArray empresas;
    for (const TLinhaEmpresaSimulacao& linha : simulacao.Empresas())
        empresas.append(Empresa(linha));
    QJsonArray vinculos;
    {
        // The details read each bond again: one transaction for all of them.
        TEscopoTransacao transacao(inicio.Banco());
        TDetalhesRecolhimento detalhes(inicio.Banco(), inicio.Ambiente(), utilitarios);
        for (const TLinhaTrabalhadorSimulacao& linha : simulacao.Trabalhadores())
            vinculos.append(Vinculo(linha, inicio.Banco(), detalhes));
        // Committed only after every bond has been read.
        transacao.Confirmar();
    }
    // The inconsistencies are read after the details transaction has closed.
    QJsonObject saida{{"resultado", Resultado(resultado)},
                      {"empresas", empresas},
                      {"vinculos", vinculos},
                      {"inconsistencias", Inconsistencias(inicio.Banco())}};
    // Messages are collected only under --json; in text mode they went to the terminal while the
    // run was going.
    if (contexto.json) {
        saida.insert("mensagens", QJsonArray::fromStringList(coletor.Mensagens()));
        contexto.saida << QJsonDocument(saida).toJson(QJsonDocument::Indented);
    } else {
        EscreverTexto(contexto.saida, saida);
    }
    // Only a run that ended in a listing exits with 0; every other outcome gives 1.
    return resultado == TResultadoSimulacao::Listada ? 0 : 1;
}
