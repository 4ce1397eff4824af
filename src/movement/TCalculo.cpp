/*
 * Computes the four deposit parts of a terminated bond and, on request, writes them back into its
 * termination record. CalcularDados gathers a TContexto, the bond's company and its termination
 * bases. It fixes each part's due date, competence and contribution flag, then runs
 * CalcularParcela over the parts in Parcela order. The termination fine comes last because its
 * base adds the deposit plus JAM of the three monthly parts. The object caches the payment date
 * and companies between runs (Recarregar clears them), and the part array and error code are
 * overwritten by each run.
 */
#include "TCalculo.h"

#include "EBancoDados.h"
#include "TDecimal.h"
#include "TDiaUtil.h"
#include "TEmpresa.h"
#include "TIbxUtils.h"
#include "TIndicesCalculo.h"
#include "TLeituraParticipantes.h"
#include "TRescisao.h"
#include "TTruncamento.h"
#include "TVinculo.h"

#include <QDate>

namespace {

// Part codes in Parcela order: index 0 is 406, and the fine, index 3, is 400.
constexpr int kCodigos[4] = {406, 407, 408, 400};
// Loops up to kMulta cover only the three monthly parts.
constexpr size_t kMulta = TCalculo::MultaRescisoria;

QDate Data(TDateTime data) {
    return TDataHora::ParaData(data);
}

TDateTime Dia(const QDate& data) {
    return TDataHora::DeData(data);
}

// The given day of the month `meses` months after the date's month.
QDate DiaDoMes(const QDate& data, int dia, int meses = 0) {
    // Moving from the first of the month keeps addMonths from clamping the day. For example,
    // 31/01/2005 with meses 1 gives the month 01/02/2005, and then the requested day.
    const QDate mes = QDate(data.year(), data.month(), 1).addMonths(meses);
    return QDate(mes.year(), mes.month(), dia);
}

TDateTime PrimeiroDia(const QDate& data, int meses = 0) {
    // An invalid date gives NullDate rather than an invalid day.
    return data.isValid() ? Dia(DiaDoMes(data, 1, meses)) : NullDate;
}

int AnoMes(const QDate& data) {
    // Compares months as one integer; March 2005 becomes 200503.
    return data.year() * 100 + data.month();
}

double T2(double valor) {
    return TTruncamento::Truncar2(valor);
}

// Sums and differences of amounts already cut to the cent are made in whole cents, so the
// binary noise of the operands never shows: 94.82 - 85.98 is 8.84 (not 8.8399999999999892, which
// a cut would take to 8.83), and an amount that is exactly zero never comes out as -1e-15.
qint64 C(double valor) {
    return TDecimal::Centavos(valor);
}

double Reais(qint64 centavos) {
    // Back from cents to reais: 884 becomes 8.84.
    return static_cast<double>(centavos) / 100;
}

bool Positivo(TDateTime data) {
    // A date is taken as present only when its value is above zero.
    return data > 0;
}

} // namespace

// The declared bases of the bond's termination record.
struct TCalculo::TDadosRescisao {
    // When positive, this replaces the termination date as the reference month and the whole
    // initial fine base.
    TDateTime dataDissidio = NullDate;
    double valorDissidio = 0;
    // Indexed by Parcela: AnteriorRescisao, MesRescisao, AvisoPrevio.
    double bases[3] = {0, 0, 0};
    double saldo = 0;
    // Only "C" makes BaseMultaInicial correct the balance with JAM.
    QString origemSaldo = QStringLiteral("N");
    double complementos = 0;
};

// What every part of one run needs.
struct TCalculo::TContexto {
    TChaveVinculo chave;
    TDateTime pagamento = NullDate;
    // Derived from the payment date by DataEditalIndices; every index lookup of the run uses it.
    TDateTime edital = NullDate;
    TDateTime opcao = NullDate;
    TDateTime rescisao = NullDate;
    int categoria = 0;
    // Trimmed and upper-cased, so "i1 " matches "I1".
    QString movimento;
};

TCalculo::TCalculo(TDBUtils* banco)
    : m_Banco(banco != nullptr ? *banco : static_cast<TDBUtils&>(TIbxUtils::Instancia())),
      m_DiaUtil(std::make_unique<TDiaUtil>(&m_Banco)), m_Indices(std::make_unique<TIndicesCalculo>(m_Banco)),
      m_Rescisao(std::make_unique<TRescisao>(&m_Banco)) {}

TCalculo::~TCalculo() = default;

TDateTime TCalculo::DiaUtilAjustado(bool proximo, TDateTime data) const {
    return m_DiaUtil->Ajustado(proximo, data);
}

TDateTime TCalculo::DataVencimento(TDateTime data) const {
    const TDateTime vencimento = m_DiaUtil->Vencimento(data);
    // With no calendar answer the date itself is used.
    return vencimento == NullDate ? data : vencimento;
}

TDateTime TCalculo::DataPagamento() {
    if (!m_PagamentoLido) {
        const auto linhas =
            m_Banco.Query(QStringLiteral("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO"));
        // Only the first column of the first row is read, and an empty table gives NullDate. The
        // flag then stops further queries until Recarregar.
        m_DataPagamento = linhas->Vazio() ? NullDate : linhas->LinhaEm(0).at(0).AsDateTime();
        m_PagamentoLido = true;
    }
    return m_DataPagamento;
}

void TCalculo::Recarregar() {
    m_PagamentoLido = false;
    m_Empresas.clear();
    m_Indices->Esquecer();
}

TDateTime TCalculo::DataEditalIndices(TDateTime pagamento) {
    const QDate dia = Data(pagamento);
    if (!dia.isValid())
        return NullDate;
    // Payment 15/03/2005 gives 01/03/2005, while payment 05/03/2005 gives 01/02/2005.
    return PrimeiroDia(dia, dia.day() >= 10 ? 0 : -1);
}

double TCalculo::Total() const {
    qint64 soma = 0;
    for (const TParcelaCalculo& p : m_Parcelas)
        soma += C(p.deposito) + C(p.jam) + C(p.contribuicao) + C(p.multaContribuicao) + C(p.multa);
    return Reais(soma);
}

const TCalculo::TDadosEmpresa& TCalculo::Empresa(int tipo, qint64 inscricao) {
    const auto chave = std::make_pair(tipo, inscricao);
    auto encontrada = m_Empresas.find(chave);
    if (encontrada == m_Empresas.end()) {
        TEmpresa empresa(&m_Banco);
        TDadosEmpresa dados;
        // A company that is not found is cached with fpas and simples 0 and is not asked for
        // again. Only error 0144 throws, and nothing is cached then.
        if (empresa.ConsultarEmpresa(tipo, inscricao)) {
            // A blank or non-numeric FPAS becomes 0.
            dados.fpas = empresa.FPAS().trimmed().toInt();
            dados.simples = empresa.Simples();
        } else if (empresa.CodigoErro() == QLatin1String("0144")) {
            throw EBancoDados(QStringLiteral("Falha ao ler a empresa do vínculo."), 0);
        }
        encontrada = m_Empresas.emplace(chave, dados).first;
    }
    return encontrada->second;
}

TCalculo::TDadosRescisao TCalculo::LerRescisao(const TChaveVinculo& chave) {
    if (!m_Rescisao->ConsultarRescisao(chave)) {
        if (m_Rescisao->CodigoErro() == QLatin1String("0144"))
            throw EBancoDados(QStringLiteral("Falha ao ler a informação rescisória do vínculo."), 0);
        // With no record, all bases are zero, there is no dissidio, and the origin is "N".
        return TDadosRescisao{};
    }
    return DadosRescisao(*m_Rescisao);
}

TCalculo::TDadosRescisao TCalculo::DadosRescisao(const TRescisao& rescisao) {
    TDadosRescisao dados;
    dados.dataDissidio = rescisao.DataDissidio();
    dados.valorDissidio = rescisao.ValorDissidio();
    dados.bases[AnteriorRescisao] = rescisao.RemuneracaoAnterior();
    dados.bases[MesRescisao] = rescisao.RemuneracaoRescisao();
    dados.bases[AvisoPrevio] = rescisao.ValorAvisoPrevio();
    dados.saldo = rescisao.SaldoRescisorio();
    dados.origemSaldo = rescisao.OrigemSaldoRescisorio();
    dados.complementos = rescisao.DepositoComplementoSaldo();
    return dados;
}

QDate TCalculo::CreditoPrimeiraConta(const TChaveVinculo& chave) {
    if (m_Leitura != nullptr) {
        // The handed-in list is searched in its own order for the first account whose situation is
        // set and is not 3.
        for (const TContaParticipante& conta : m_Leitura->Contas(chave))
            if (!conta.situacaoNula && conta.situacao != 3)
                return conta.credito;
        return QDate();
    }
    const auto contas = m_Banco.Query(QStringLiteral("SELECT FIRST 1 DT_CREDITO_JUROS FROM "
                                                     "SFGTBG10_CONTA_EMPREGADO_FGTS WHERE ") +
                                          TChaveVinculo::Condicao() +
                                          QStringLiteral(" AND NU_SITUACAO_CONTA_EMPREGADO <> 3 "
                                                         "ORDER BY NU_EMPREGADO_TAVRA"),
                                      chave.Parametros());
    return contas->Vazio() ? QDate() : contas->LinhaEm(0).at(0).AsDate();
}

// Each competence is recorded at most once per run, because CalcularDados clears
// m_IndicesAusentes. The callback, when set, takes the place of the recording by m_Indices.
double TCalculo::IndiceJAM(const TContexto& contexto, TDateTime competencia) {
    bool ausente = false;
    const double indice =
        m_Indices->JAM(contexto.categoria, competencia, contexto.opcao, contexto.edital, ausente);
    if (ausente && !m_IndicesAusentes.contains(competencia)) {
        m_IndicesAusentes << competencia;
        if (m_RegistroIndiceAusente)
            m_RegistroIndiceAusente(contexto.chave, competencia);
        else
            m_Indices->RegistrarIndiceAusente(contexto.chave, competencia);
    }
    return indice;
}

double TCalculo::BaseMultaInicial(const TContexto& contexto, const TDadosRescisao& rescisao) {
    // A dissidio value replaces the balance, its correction and the complements.
    if (Positivo(rescisao.dataDissidio))
        return rescisao.valorDissidio;
    double base = rescisao.saldo;
    if (base > 0 && rescisao.origemSaldo == QLatin1String("C")) {
        // The interest credit date of the bond's first account (by the bank's account number).
        const QDate credito = CreditoPrimeiraConta(contexto.chave);
        const QDate edital = Data(contexto.edital);
        // For example, credit 15/06/2004 and edital 01/03/2005 give 200406 < 200503, so the index
        // of competence 01/05/2004 is used. A balance of 1000.00 with index 0.05 gives JAM 50.00
        // and a base of 1050.00.
        if (credito.isValid() && edital.isValid() && AnoMes(credito) < AnoMes(edital)) {
            const double indice = IndiceJAM(contexto, PrimeiroDia(credito, -1));
            // Without an index the balance goes uncorrected (the missing row is recorded).
            if (indice != -1) {
                m_JAMSaldo = T2(base * indice);
                base = Reais(C(base) + C(m_JAMSaldo));
            }
        }
    }
    // The complement deposits are added after any correction, so they are never corrected.
    return Reais(C(base) + C(rescisao.complementos));
}

void TCalculo::DefinirVencimentos(const TContexto& contexto, TDateTime rescisao, TDateTime dissidio,
                                  int aviso) {
    const QDate termino = Data(rescisao);
    // The 7th of the date's month, moved back to a working day.
    const auto setimoAnterior = [this](const QDate& data) {
        return m_DiaUtil->Ajustado(false, Dia(DiaDoMes(data, 7)));
    };
    // The next working day of the date; without one, the previous (or the date itself).
    const auto proximo = [this](TDateTime data) {
        const TDateTime util = m_DiaUtil->ProximoDiaUtil(data);
        return util != NullDate ? util : m_DiaUtil->Ajustado(false, data);
    };
    // Dates stay NullDate when the termination date is invalid or the notice value is outside 0 to
    // 3.
    std::array<TDateTime, 4> datas = {NullDate, NullDate, NullDate, NullDate};
    // A dissidio after the termination puts all four parts on the 7th of the month after the
    // dissidio.
    if (TDataHora::EhData(dissidio) && termino.isValid() && dissidio > rescisao) {
        const TDateTime data = setimoAnterior(Data(dissidio).addMonths(1));
        datas.fill(data);
    } else if (termino.isValid() && (aviso == 0 || aviso == 1)) {
        const TDateTime seguinte = rescisao + 1;
        // Termination on or after the 7th puts part 406 on that month's 7th. Earlier, it goes to
        // the next working day, moved back when that would pass the 7th.
        if (termino.day() >= 7) {
            datas[AnteriorRescisao] = setimoAnterior(termino);
        } else {
            datas[AnteriorRescisao] = proximo(seguinte);
            if (Data(datas[AnteriorRescisao]).day() > 7)
                datas[AnteriorRescisao] = m_DiaUtil->Ajustado(false, seguinte);
        }
        datas[MesRescisao] = datas[AvisoPrevio] = datas[MultaRescisoria] = proximo(seguinte);
    } else if (termino.isValid() && (aviso == 2 || aviso == 3)) {
        datas[AnteriorRescisao] = setimoAnterior(termino);
        // Ten days after the termination, moved back to a working day. Termination 25/03 gives
        // 04/04, used as it is. Termination 30/03 gives 09/04, which is after the 7th of a later
        // month, so parts 407 and 408 move to the 7th of April, adjusted back.
        const TDateTime d4 = m_DiaUtil->Ajustado(false, rescisao + 10);
        const QDate dia4 = Data(d4);
        datas[MultaRescisoria] = d4;
        datas[MesRescisao] = datas[AvisoPrevio] =
            (dia4.day() > 7 && AnoMes(dia4) != AnoMes(termino)) ? setimoAnterior(dia4) : d4;
    }
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        m_Parcelas[i].dataDevida = datas[i];
        // A part is on time when the payment date is not after its due date; otherwise
        // CalcularParcela treats it as late.
        m_Parcelas[i].emDia = contexto.pagamento <= datas[i] ? u'S' : u'N';
    }
}

void TCalculo::DefinirContribuicao(const TContexto& contexto, const TDadosEmpresa& empresa,
                                   TDateTime rescisao) {
    const int fpas = empresa.fpas;
    const int simples = empresa.simples;
    // Either flag turns the contribution off for all four parts. The codes are compared as they
    // stand.
    const bool isento = fpas == 868 || contexto.categoria == 6 || simples == 5 || simples == 6;
    const TDateTime inicio = Dia(QDate(2002, 1, 1));
    const TDateTime fim = Dia(QDate(2007, 1, 1));
    const int tipo = contexto.chave.tipoInscricao;
    const bool semMensal =
        (fpas != 604 && simples == 2) || (fpas == 604 && ((tipo == 2 && (simples == 1 || simples == 2)) ||
                                                          (tipo == 1 && simples != 1 && simples != 3)));
    for (size_t i = 0; i < kMulta; ++i) {
        const TDateTime competencia = m_Parcelas[i].competencia;
        // The monthly contribution applies only to competences from 01/01/2002 up to, but not
        // including, 01/01/2007.
        const bool devida = !isento && !semMensal && competencia >= inicio && competencia < fim;
        m_Parcelas[i].contribuicaoDevida = devida ? u'S' : u'N';
    }
    // The fine part has its own rule: movement I1 with a termination on or after 01/01/2002.
    const bool multa = !isento && contexto.movimento == QLatin1String("I1") && rescisao >= inicio;
    m_Parcelas[kMulta].contribuicaoDevida = multa ? u'S' : u'N';
}

bool TCalculo::Calcular(TVinculo& vinculo) {
    // Reads the record into m_Rescisao, which CalcularGravar later writes through.
    return CalcularDados(vinculo, LerRescisao(vinculo.Chave()));
}

bool TCalculo::Calcular(TVinculo& vinculo, const TRescisao& rescisao) {
    return CalcularDados(vinculo, DadosRescisao(rescisao));
}

bool TCalculo::CalcularDados(TVinculo& vinculo, const TDadosRescisao& rescisao) {
    // Everything of the previous run is cleared first, so a run that throws or fails leaves no old
    // amounts behind.
    m_CodigoErro = 0;
    m_JAMSaldo = 0;
    m_BaseMulta = 0;
    m_ValorDissidio = 0;
    m_IndicesAusentes.clear();
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        m_Parcelas[i] = TParcelaCalculo{};
        m_Parcelas[i].codigo = kCodigos[i];
    }

    TContexto contexto;
    contexto.chave = vinculo.Chave();
    contexto.pagamento = DataPagamento();
    contexto.edital = DataEditalIndices(contexto.pagamento);
    contexto.opcao = vinculo.DataOpcao();
    contexto.rescisao = vinculo.DataMovimentacao();
    contexto.categoria = vinculo.Categoria();
    contexto.movimento = vinculo.CodigoMovimentacao().trimmed().toUpper();
    // May throw EBancoDados before any part is computed.
    const TDadosEmpresa& empresa = Empresa(contexto.chave.tipoInscricao, contexto.chave.inscricao);
    m_ValorDissidio = rescisao.valorDissidio;

    for (size_t i = 0; i < kMulta; ++i)
        m_Parcelas[i].base = rescisao.bases[i];
    m_BaseMulta = BaseMultaInicial(contexto, rescisao);
    m_Parcelas[kMulta].base = m_BaseMulta;

    DefinirVencimentos(contexto, contexto.rescisao, rescisao.dataDissidio, vinculo.AvisoPrevio());

    // For example, termination 18/04/2005 gives part 406 competence 01/03/2005 and the other parts
    // 01/04/2005.
    const QDate referencia =
        Data(Positivo(rescisao.dataDissidio) ? rescisao.dataDissidio : contexto.rescisao);
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        m_Parcelas[i].competencia = PrimeiroDia(referencia, i == AnteriorRescisao ? -1 : 0);
        m_Parcelas[i].vencimentoRegular = DataVencimento(m_Parcelas[i].competencia);
    }
    DefinirContribuicao(contexto, empresa, contexto.rescisao);

    // The parts run in index order because the fine part reads the depositoMaisJAM of the first
    // three. After a failure the loop stops, so later parts keep their reset values.
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        const bool ok = CalcularParcela(i, contexto);
        TParcelaCalculo& parcela = m_Parcelas[i];
        // The due date is cleared only after the part was computed with it. A part without a
        // positive base shows no due date; for the fine this is checked against its full base.
        const double base = i == kMulta ? parcela.depositoMaisJAM : rescisao.bases[i];
        if (!(base > 0))
            parcela.dataDevida = NullDate;
        if (!ok)
            break;
    }
    // The answer is the fine part's flag, which is computed only when the three monthly parts did
    // not fail.
    return m_Parcelas[kMulta].ok;
}

bool TCalculo::IndiceGuia(size_t indice, const TContexto& contexto, TDateTime competenciaJAM, double& valor) {
    const TParcelaCalculo& parcela = m_Parcelas[indice];
    valor = 0;
    // The fine always uses the guide row's fine index, and a missing row gives 0, which fails
    // below.
    if (indice == kMulta) {
        const auto* linha = m_Indices->Guia(contexto.edital, parcela.dataDevida, contexto.pagamento);
        valor = linha != nullptr ? linha->indiceMultaRescisoria : 0;
    } else if (parcela.dataDevida >= parcela.vencimentoRegular) {
        valor = IndiceProrata(contexto, parcela.competencia, competenciaJAM);
    } else {
        const auto* linha = m_Indices->Guia(contexto.edital, parcela.dataDevida, contexto.pagamento);
        if (linha == nullptr) {
            m_CodigoErro = kErroIndice;
            return false;
        }
        valor = linha->indice;
    }
    // Zero, negative or NaN indexes all fail with 372.
    if (!(valor > 0)) {
        m_CodigoErro = kErroIndice;
        return false;
    }
    return true;
}

double TCalculo::IndiceProrata(const TContexto& contexto, TDateTime competencia, TDateTime competenciaJAM) {
    const auto* linha = m_Indices->Prorata(contexto.edital, contexto.pagamento);
    if (linha == nullptr)
        return 0;
    const QDate edital = Data(contexto.edital);
    const QDate mes = Data(competencia);
    // Months from the competence to the edital: edital 01/03/2005 and competence 01/01/2005 give
    // 2.
    const int meses = edital.month() - mes.month() + 12 * (edital.year() - mes.year());
    // A competence after the edital month gives 0, which then fails IndiceGuia.
    if (meses < 0)
        return 0;
    if (meses == 0)
        return TTruncamento::Truncar(linha->atrasoMes, 9);
    if (meses == 1)
        return TTruncamento::Truncar(linha->atraso1Mes, 9);

    // Two months or more: the simplified index of the series of the payment day and the option.
    using C = TIndicesCalculo;
    const int diaPagamento = Data(contexto.pagamento).day();
    int serie = 1;
    // Payment up to the 7th uses series 2 for competences before 01/09/1989, and 1 otherwise. The
    // 8th and 9th use 2, and from the 10th on, 1.
    if (diaPagamento <= 7)
        serie = mes < QDate(1989, 9, 1) ? 2 : 1;
    else if (diaPagamento <= 9)
        serie = 2;
    const QDate opcao = Data(contexto.opcao);
    // Without an option date, or with an option year before 1967, the factor stays 1.
    const int ano = opcao.isValid() ? opcao.year() : 0;
    double simplificado = 1;
    if (ano >= 1967) {
        int coluna = 0;
        if (ano <= 1970)
            coluna = C::Simplificado1_67 + 2 * (ano - 1967) + (serie - 1);
        else if (opcao < QDate(1971, 9, 23))
            coluna = C::Simplificado1Ate0971 + (serie - 1);
        else
            coluna = C::Simplificado1Maior0971 + (serie - 1);
        const auto* indices = m_Indices->Simplificado(contexto.edital, competenciaJAM);
        // A missing simplified row makes the index 0, so the part fails.
        simplificado = indices != nullptr ? (*indices)[static_cast<size_t>(coluna)] : 0;
    }
    return TTruncamento::Truncar(simplificado * linha->atraso2Meses, 9);
}

bool TCalculo::CalcularParcela(size_t indice, const TContexto& contexto) {
    TParcelaCalculo& p = m_Parcelas[indice];
    p.deposito = p.jam = p.contribuicao = p.multaContribuicao = p.multa = 0;
    p.depositoMaisJAM = 0;
    // Every part carries the run's balance JAM, already fixed by BaseMultaInicial.
    p.jamSaldo = m_JAMSaldo;
    p.ok = true;
    m_CodigoErro = 0;

    const bool multaRescisoria = indice == kMulta;
    const QString& movimento = contexto.movimento;
    const auto semValores = [&]() {
        m_BaseMulta = 0;
        p.depositoMaisJAM = 0;
    };

    // Category 5 or movement I3 leaves the fine with no amounts and zeroes BaseMulta.
    if (multaRescisoria && (contexto.categoria == 5 || movimento == QLatin1String("I3"))) {
        semValores();
    } else {
        // The JAM competence: a due date up to the 10th of the competence month itself looks
        // at the month before.
        TDateTime competenciaJAM = p.competencia;
        const QDate devida = Data(p.dataDevida);
        const QDate competencia = Data(p.competencia);
        // For example, competence 01/04/2005 due 06/04/2005 looks up 01/03/2005. Part 406 never
        // moves, since its competence is already the month before.
        if (indice != AnteriorRescisao && devida.isValid() && competencia.isValid() &&
            AnoMes(devida) == AnoMes(competencia) && devida.day() <= 10)
            competenciaJAM = PrimeiroDia(competencia, -1);

        const bool atrasado = p.emDia != u'S';
        double guia = 0;
        double jam = 0;
        if (atrasado) {
            if (!IndiceGuia(indice, contexto, competenciaJAM, guia)) {
                p.ok = false;
                return false;
            }
            // JAM applies only to competences at least two months before the edital month: with
            // edital 01/03/2005, up to 01/01/2005. Later ones keep jam 0.
            if (PrimeiroDia(Data(contexto.edital), -2) >= competenciaJAM) {
                jam = IndiceJAM(contexto, competenciaJAM);
                if (jam == -1) {
                    m_CodigoErro = kErroIndice;
                    p.ok = false;
                    return false;
                }
            }
        }

        const bool contribuicao = p.contribuicaoDevida == u'S';
        double base = p.base;
        if (multaRescisoria) {
            base = m_BaseMulta;
            // The fine base grows in cents by the deposit plus JAM of the three monthly parts.
            for (size_t i = 0; i < kMulta; ++i)
                base = Reais(C(base) + C(m_Parcelas[i].depositoMaisJAM));
            p.base = base;
            p.depositoMaisJAM = base;
            m_BaseMulta = base;

            const bool vinte = movimento == QLatin1String("I2");
            const bool quarenta = movimento == QLatin1String("I1") || movimento == QLatin1String("I4") ||
                                  movimento == QLatin1String("L");
            // On time with contribution: a base of 1000.00 gives deposit 400.00 and contribution
            // 500.00 - 400.00 = 100.00.
            if (!atrasado && contribuicao) {
                p.deposito = T2(base * 0.4);
                p.contribuicao = Reais(C(T2(base * 0.5)) - C(p.deposito));
            } else if (atrasado && contribuicao) {
                // For example, base 1000.00, guide 1.2 and jam 0.05 give total 1200.00, deposit
                // 400.00, contribution 100.00 and JAM 20.00. The rest is 680.00, so the
                // contribution fine is (20.00 + 680.00) / 5 = 140.00 and the fine is 540.00.
                // Together these add back to the total.
                const double total = T2(base * guia);
                p.deposito = T2(base * 0.4);
                p.contribuicao = T2(base * 0.1);
                p.jam = T2(p.deposito * jam);
                const qint64 resto = C(total) - (C(p.deposito) + C(p.jam) + C(p.contribuicao));
                p.multaContribuicao = T2(Reais(C(p.jam) + resto) / 5);
                p.multa = Reais(resto - C(p.multaContribuicao));
            } else if (!vinte && !quarenta) {
                semValores();
            } else if (!atrasado) {
                p.deposito = T2(base * (vinte ? 0.2 : 0.4));
            } else {
                // Late without contribution: the guide total on the 40% or 80% rate, less deposit
                // and JAM, is the fine.
                const double total = T2((base * guia) * (vinte ? 0.4 : 0.8));
                p.deposito = T2(base * (vinte ? 0.2 : 0.4));
                p.jam = T2(p.deposito * jam);
                p.multa = Reais(C(total) - (C(p.deposito) + C(p.jam)));
            }
        } else {
            // The 2% rate applies to category 7, and to category 4 for competences up to
            // 01/01/2003.
            const bool doisPorCento = contexto.categoria == 7 ||
                                      (contexto.categoria == 4 && p.competencia <= Dia(QDate(2003, 1, 1)));
            const double taxaDeposito = doisPorCento ? 0.02 : 0.08;
            const double taxaTotal = doisPorCento ? 0.025 : 0.085;
            p.deposito = T2(base * taxaDeposito);
            if (contribuicao)
                p.contribuicao = Reais(C(T2(base * taxaTotal)) - C(p.deposito));
            if (atrasado) {
                p.jam = T2(p.deposito * jam);
                if (contribuicao) {
                    const double total = T2((base * guia) * (doisPorCento ? 0.3125 : 1.0625));
                    const qint64 resto = C(total) - (C(p.deposito) + C(p.jam) + C(p.contribuicao));
                    // The rest is split as in the fine part, with divisor 17 at the 8% rate and 5
                    // at the 2% rate.
                    p.multaContribuicao = T2(Reais(C(p.jam) + resto) / (doisPorCento ? 5 : 17));
                    p.multa = Reais(resto - C(p.multaContribuicao));
                } else {
                    const double total = T2((base * guia) * (doisPorCento ? 0.25 : 1.0));
                    p.multa = Reais(C(total) - (C(p.deposito) + C(p.jam)));
                }
            }
            // Deposit plus JAM is what the fine part later adds to its base.
            p.depositoMaisJAM = Reais(C(p.deposito) + C(p.jam));
        }
    }

    // A negative amount fails the part with 475 but leaves its amounts in place.
    if (p.deposito < 0 || p.jam < 0 || p.contribuicao < 0 || p.multaContribuicao < 0 || p.multa < 0 ||
        p.base < 0 || p.depositoMaisJAM < 0) {
        m_CodigoErro = kErroNegativo;
        p.ok = false;
    }
    return p.ok;
}

double TCalculo::CalcularGravar(TVinculo& vinculo) {
    if (!Calcular(vinculo))
        return -1;
    // The row the calculation read takes the computed parts and is saved; the bond's own
    // termination data is then read (again) so that it holds what was saved.
    TRescisao& rescisao = *m_Rescisao;
    // Parcela indexes match TRescisao::Parcela, so each part goes to its counterpart.
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        const TParcelaCalculo& p = m_Parcelas[i];
        rescisao.DefinirParcelaCalculada(
            static_cast<TRescisao::Parcela>(i),
            TParcelaRescisao{p.dataDevida, p.deposito, p.jam, p.multa, p.contribuicao, p.multaContribuicao});
    }
    // With a dissidio value the balance was not used, so a JAM of 0 is stored.
    rescisao.DefinirJAMSaldoRescisorio(m_ValorDissidio > 0 ? 0 : m_JAMSaldo);
    rescisao.GravarValoresCalculados(vinculo.Chave());
    vinculo.RecarregarRescisao();
    return Total();
}
