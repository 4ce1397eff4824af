-- ZORV database structure, version 2.0.5 (Firebird 3, dialect 3, UTF8 database).
--
-- Runs on an empty database, before the reference files of data/reference are
-- loaded and before seed.sql. Each statement ends with a semicolon at the end of a line.
--
-- Conventions
--   Inscriptions (CNPJ/CEI, up to 14 digits) and PIS numbers (11 digits) are BIGINT.
--   Inscription types, categories, small codes and numeric indicators are SMALLINT.
--   Columns that hold digits (CEP, DDD, telephone, CTPS, CPF, CNAE, FPAS) are numbers:
--   the entities restore the leading zeros to the width of the field.
--   Money is NUMERIC(15,2), rates NUMERIC(5,2), index factors DOUBLE PRECISION.
--   Letter indicators ("S"/"N", "E"/"R"/"A", "C"/"E"/"N", "N"/"P"/"V") are CHAR(1).
--   Texts are VARCHAR with room above the longest value the program writes.
--
-- The employment-bond key is NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA,
-- DT_ADMISSAO_VINCULO. The program deletes dependent rows itself, so the only
-- foreign keys are those of the identification-key tables (SFGTBG20, SFGTBG21) and
-- those that carry a protocol's key to its lines, companies and workers
-- (SFGTBG14, SFGTBG15, SFGTBG16).

-- ---------------------------------------------------------------------------
-- Generators
-- ---------------------------------------------------------------------------

-- Numbers the rows of SFGTBG18_INCONSISTENCIA_ARQUIVO.
CREATE GENERATOR GEN_SFGTBG18_ARQUIVO_ID;

-- Numbers the received identification-key occurrence files (SFGTBG19).
CREATE GENERATOR S_SFGTBG19_RESPONSAVEL_HMLGO;

-- ---------------------------------------------------------------------------
-- Register
-- ---------------------------------------------------------------------------

-- The open collection: at most one row.
CREATE TABLE SFGTBG01_ABERTURA_RECOLHIMENTO (
    NU_TIPO_INSO_EMPRA             SMALLINT,
    NU_INSCRICAO                   BIGINT,
    DT_PAGAMENTO                   DATE
);

-- Companies and the responsible party.
-- IC_ESTADO_EMPRESA: "E" company, "R" responsible party only, "A" both.
CREATE TABLE SFGTBG02_EMPRESA (
    NU_TIPO_INSO_EMPRA             SMALLINT NOT NULL,
    NU_INSCRICAO                   BIGINT NOT NULL,
    NU_SIMPLES                     SMALLINT,
    SG_UF                          VARCHAR(2),
    NU_IBGE                        INTEGER,
    NU_INSS                        INTEGER,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    DE_LOGRADOURO                  VARCHAR(70),
    NO_BAIRRO                      VARCHAR(40),
    NO_LOCALIDADE                  VARCHAR(40),
    NU_CEP                         INTEGER,
    NU_DDD                         INTEGER,
    NU_TELEFONE                    INTEGER,
    NO_CONTATO                     VARCHAR(40),
    CO_ENDERECO_VIRTUAL_CONTATO    VARCHAR(80),
    IC_ESTADO_EMPRESA              CHAR(1),
    CONSTRAINT PK_SFGTBG02_EMPRESA PRIMARY KEY (NU_TIPO_INSO_EMPRA, NU_INSCRICAO)
);

-- Workers. IC_SEXO: 1 male, 2 female. NU_INSCRICAO_CPF 0 or NULL when not given.
CREATE TABLE SFGTBG03_EMPREGADO (
    NU_PIS                         BIGINT NOT NULL,
    NU_GRAU_INSTRUCAO              SMALLINT,
    NO_EMPREGADO                   VARCHAR(80),
    NU_CTPS                        INTEGER,
    NU_SERIE_CTPS                  INTEGER,
    IC_SEXO                        SMALLINT,
    DT_NASCIMENTO                  DATE,
    NU_INSCRICAO_CPF               BIGINT,
    CONSTRAINT PK_SFGTBG03_EMPREGADO PRIMARY KEY (NU_PIS)
);

-- Employment bonds.
-- IC_AVISO_PREVIO: 1 worked, 2 indemnified, 3 absence/dismissal.
-- IC_ESTADO_MOVIMENTO: 0 not taking part, 1 taking part, 2 sent, 3 guide processed.
-- IC_REPOSICAO_VAGAS and IC_VALIDACAO_VINCULO: "S"/"N".
CREATE TABLE SFGTBG04_VINCULO_EMPREGATICIO (
    NU_TIPO_INSO_EMPRA             SMALLINT NOT NULL,
    NU_INSCRICAO                   BIGINT NOT NULL,
    NU_PIS                         BIGINT NOT NULL,
    NU_CATEGORIA                   SMALLINT NOT NULL,
    DT_ADMISSAO_VINCULO            DATE NOT NULL,
    CO_MOVIMENTACAO                VARCHAR(4),
    CO_CBO                         VARCHAR(8),
    CO_SAQUE                       VARCHAR(5),
    DT_OPCAO                       DATE,
    NU_TIPO_INSO_TMDR              SMALLINT,
    NU_INSCRICAO_TMDR              BIGINT,
    IC_AVISO_PREVIO                SMALLINT,
    DT_INICIO_AVISO_PRVO           DATE,
    IC_REPOSICAO_VAGAS             CHAR(1),
    QT_HORAS_TRBS_SMNA             SMALLINT,
    IC_ESTADO_MOVIMENTO            SMALLINT,
    DT_MOVIMENTACAO_VINCULO        DATE,
    NU_BANCO_CONTA                 INTEGER,
    NU_AGENCIA_CONTA               VARCHAR(6),
    NU_CONTA_BANCARIA              VARCHAR(16),
    IC_VALIDACAO_VINCULO           CHAR(1),
    CONSTRAINT PK_SFGTBG04_VINCULO PRIMARY KEY
        (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO)
);

-- Workers without bonds are found by PIS.
CREATE INDEX IX_SFGTBG04_PIS ON SFGTBG04_VINCULO_EMPREGATICIO (NU_PIS);

-- Registration changes proposed by the bank (type 406: worker name differs).
-- IC_CONFIRMACAO: "S" confirmed, "N" pending.
CREATE TABLE SFGTBG05_ALTERACAO_CADASTRAL (
    NU_TIPO_INSO_EMPRA             SMALLINT NOT NULL,
    NU_INSCRICAO                   BIGINT NOT NULL,
    NU_PIS                         BIGINT NOT NULL,
    NU_CATEGORIA                   SMALLINT NOT NULL,
    DT_ADMISSAO_VINCULO            DATE NOT NULL,
    NU_TIPO_ALTERACAO              INTEGER NOT NULL,
    DE_CONTEUDO_ANTERIOR           VARCHAR(100),
    IC_CONFIRMACAO                 CHAR(1),
    NU_EMPRESA_TAVRA_ALT_CADASTRAL BIGINT,
    NU_EMPREGADO_TAVRA_ALT_CDSTL   BIGINT NOT NULL,
    CONSTRAINT PK_SFGTBG05_ALTERACAO PRIMARY KEY
        (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO,
         NU_TIPO_ALTERACAO, NU_EMPREGADO_TAVRA_ALT_CDSTL)
);

-- ---------------------------------------------------------------------------
-- Termination data and calculation
-- ---------------------------------------------------------------------------

-- Termination data and computed amounts, one row per bond.
-- IC_TIPO_PNSO_ALMNA: "N" none, "P" percentage, "V" amount.
-- IC_ORIGEM_SALDO_RESCISORIO: "C" from the bank's balance file, "E" informed by
-- the employer, "N" none.
CREATE TABLE SFGTBG06_INFORMACAO_RESCISAO (
    NU_TIPO_INSO_EMPRA             SMALLINT NOT NULL,
    NU_INSCRICAO                   BIGINT NOT NULL,
    NU_PIS                         BIGINT NOT NULL,
    NU_CATEGORIA                   SMALLINT NOT NULL,
    DT_ADMISSAO_VINCULO            DATE NOT NULL,
    DT_DISSIDIO                    DATE,
    VR_DISSIDIO                    NUMERIC(15,2),
    VR_REMUNERACAO_ANTERIOR_RSCSO  NUMERIC(15,2),
    VR_REMUNERACAO_RESCISAO        NUMERIC(15,2),
    VR_AVISO_PREVIO                NUMERIC(15,2),
    IC_TIPO_PNSO_ALMNA             CHAR(1),
    VR_PENSAO_ALMNA                NUMERIC(15,2),
    IC_ORIGEM_SALDO_RESCISORIO     CHAR(1),
    VR_SALDO_RESCISORIO            NUMERIC(15,2),
    VR_DEPOSITO_CMPLO_SALDO        NUMERIC(15,2),
    VR_JAM_SALDO_RESCISORIO        NUMERIC(15,2),
    DT_DEVIDA_ANTERIOR_RESCISAO    DATE,
    VR_DEPOSITO_ANTERIOR_RESCISAO  NUMERIC(15,2),
    VR_JAM_ANTERIOR_RESCISAO       NUMERIC(15,2),
    VR_MULTA_ANTERIOR_RESCISAO     NUMERIC(15,2),
    VR_CNTRO_ANTERIOR_RESCISAO     NUMERIC(15,2),
    VR_MULTA_CNTRO_ANTERIOR_RSCSO  NUMERIC(15,2),
    DT_DEVIDA_RESCISAO             DATE,
    VR_DEPOSITO_RESCISAO           NUMERIC(15,2),
    VR_JAM_RESCISAO                NUMERIC(15,2),
    VR_MULTA_RESCISAO              NUMERIC(15,2),
    VR_CNTRO_RESCISAO              NUMERIC(15,2),
    VR_MULTA_CNTRO_RESCISAO        NUMERIC(15,2),
    DT_DEVIDA_AVISO_PREVIO         DATE,
    VR_DEPOSITO_AVISO_PREVIO       NUMERIC(15,2),
    VR_JAM_AVISO_PREVIO            NUMERIC(15,2),
    VR_MULTA_AVISO_PREVIO          NUMERIC(15,2),
    VR_CNTRO_AVISO_PREVIO          NUMERIC(15,2),
    VR_MULTA_CNTRO_AVISO_PREVIO    NUMERIC(15,2),
    DT_DEVIDA_MULTA_RESCISORIA     DATE,
    VR_DEPOSITO_MULTA_RESCISORIA   NUMERIC(15,2),
    VR_JAM_MULTA_RESCISORIA        NUMERIC(15,2),
    VR_MULTA_MULTA_RESCISORIA      NUMERIC(15,2),
    VR_CNTRO_MULTA_RESCISORIA      NUMERIC(15,2),
    VR_MULTA_CNTRO_MULTA_RESCISORIA NUMERIC(15,2),
    CONSTRAINT PK_SFGTBG06_INFORMACAO PRIMARY KEY
        (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO)
);

-- Balance complements per competence.
CREATE TABLE SFGTBG07_COMPLEMENTO_SALDO (
    NU_TIPO_INSO_EMPRA             SMALLINT NOT NULL,
    NU_INSCRICAO                   BIGINT NOT NULL,
    NU_PIS                         BIGINT NOT NULL,
    NU_CATEGORIA                   SMALLINT NOT NULL,
    DT_ADMISSAO_VINCULO            DATE NOT NULL,
    NU_COMPLEMENTO                 INTEGER NOT NULL,
    AA_COMPETENCIA                 SMALLINT DEFAULT 0 NOT NULL,
    MM_COMPETENCIA                 SMALLINT DEFAULT 0 NOT NULL,
    VR_REMUNERACAO                 NUMERIC(15,2),
    VR_DEPOSITO                    NUMERIC(15,2),
    -- One row per kind and competence: a bond holds many competences of each kind.
    CONSTRAINT PK_SFGTBG07_COMPLEMENTO PRIMARY KEY
        (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO,
         NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA)
);

-- ---------------------------------------------------------------------------
-- Processed guides
-- ---------------------------------------------------------------------------

-- Company-level guides returned by the bank. CO_BARRAS holds the 48-digit line.
CREATE TABLE SFGTBG08_GUIA_TOTALIZADORA (
    CO_BARRAS                      VARCHAR(48) NOT NULL,
    NU_TIPO_INSCRICAO_GUIA         SMALLINT,
    NU_INSCRICAO_GUIA              BIGINT,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    DE_LOGRADOURO                  VARCHAR(70),
    NU_DDD                         INTEGER,
    NU_TELEFONE                    INTEGER,
    NU_CEP                         INTEGER,
    NO_BAIRRO                      VARCHAR(40),
    NO_LOCALIDADE                  VARCHAR(40),
    SG_UF_GUIA_TOTALIZADORA        VARCHAR(2),
    NU_FPAS_GUIA                   INTEGER,
    NU_SIMPLES_GUIA                SMALLINT,
    NU_CNAE_GUIA                   INTEGER,
    NU_BANCO                       INTEGER,
    NU_AGENCIA                     INTEGER,
    DT_RECOLHIMENTO                DATE,
    DT_QUITACAO                    DATE,
    DT_PROCESSAMENTO               DATE,
    CONSTRAINT PK_SFGTBG08_GUIA PRIMARY KEY (CO_BARRAS)
);

-- Worker lines of a guide, one per worker bond. Belongs to the SFGTBG08 row with
-- the same CO_BARRAS (removed by the program before its guide).
CREATE TABLE SFGTBG09_GUIA_INDIVIDUAL (
    CO_BARRAS                      VARCHAR(48),
    NU_PIS_GUIA                    BIGINT,
    DT_ADMISSAO_GUIA               DATE,
    NU_CATEGORIA_GUIA              SMALLINT,
    NO_EMPREGADO                   VARCHAR(80),
    DT_OPCAO                       DATE,
    DT_MOVIMENTACAO                DATE,
    CO_MOVIMENTACAO_GUIA           VARCHAR(4),
    IC_AVISO_PREVIO                SMALLINT,
    DT_DISSIDIO                    DATE,
    DT_NASCIMENTO                  DATE,
    NU_CTPS                        INTEGER,
    NU_SERIE_CTPS                  INTEGER,
    NU_TIPO_INSO_TMDR_GUIA         SMALLINT,
    NU_INSCRICAO_TMDR_GUIA         BIGINT,
    VR_REMUNERACAO_ANTERIOR_RSCSO  NUMERIC(15,2),
    VR_REMUNERACAO_RESCISAO        NUMERIC(15,2),
    VR_AVISO_PREVIO                NUMERIC(15,2),
    VR_MULTA_RESCISORIA            NUMERIC(15,2),
    VR_DEPOSITO_ANTERIOR_RESCISAO  NUMERIC(15,2),
    VR_JAM_ANTERIOR_RESCISAO       NUMERIC(15,2),
    VR_MULTA_ANTERIOR_RESCISAO     NUMERIC(15,2),
    VR_CNTRO_ANTERIOR_RESCISAO     NUMERIC(15,2),
    VR_MULTA_CNTRO_ANTERIOR_RSCSO  NUMERIC(15,2),
    VR_DEPOSITO_RESCISAO           NUMERIC(15,2),
    VR_JAM_RESCISAO                NUMERIC(15,2),
    VR_MULTA_RESCISAO              NUMERIC(15,2),
    VR_CNTRO_RESCISAO              NUMERIC(15,2),
    VR_MULTA_CNTRO_RESCISAO        NUMERIC(15,2),
    VR_DEPOSITO_AVISO_PREVIO       NUMERIC(15,2),
    VR_JAM_AVISO_PREVIO            NUMERIC(15,2),
    VR_MULTA_AVISO_PREVIO          NUMERIC(15,2),
    VR_CNTRO_AVISO_PREVIO          NUMERIC(15,2),
    VR_MULTA_CNTRO_AVISO_PREVIO    NUMERIC(15,2),
    VR_DEPOSITO_MULTA_RESCISORIA   NUMERIC(15,2),
    VR_JAM_MULTA_RESCISORIA        NUMERIC(15,2),
    VR_MULTA_MULTA_RESCISORIA      NUMERIC(15,2),
    VR_CNTRO_MULTA_RESCISORIA      NUMERIC(15,2),
    VR_MULTA_CNTRO_MULTA_RESCISORIA NUMERIC(15,2)
);

-- Worker lines are read by guide and kept one per bond: guide, PIS, category and admission
-- date (a worker with two bonds in one company has two lines in its guide).
CREATE UNIQUE INDEX IX_SFGTBG09_GUIA ON SFGTBG09_GUIA_INDIVIDUAL
    (CO_BARRAS, NU_PIS_GUIA, NU_CATEGORIA_GUIA, DT_ADMISSAO_GUIA);

-- ---------------------------------------------------------------------------
-- Worker FGTS accounts reported by the bank
-- ---------------------------------------------------------------------------

-- A bond can have several accounts. NU_EMPREGADO_TAVRA 0 means none.
CREATE TABLE SFGTBG10_CONTA_EMPREGADO_FGTS (
    NU_TIPO_INSO_EMPRA             SMALLINT,
    NU_INSCRICAO                   BIGINT,
    NU_PIS                         BIGINT,
    DT_ADMISSAO_VINCULO            DATE,
    NU_CATEGORIA                   SMALLINT,
    NO_EMPREGADO                   VARCHAR(80),
    NU_EMPREGADO_TAVRA             BIGINT,
    NU_SITUACAO_CONTA_EMPREGADO    SMALLINT,
    NU_SITUACAO_PIS                SMALLINT,
    AA_MAIOR_COMPETENCIA           SMALLINT,
    MM_MAIOR_COMPETENCIA           SMALLINT,
    VR_SALDO_RESCISORIO            NUMERIC(15,2),
    DT_GRAVACAO_ARQUIVO            DATE,
    NU_SITUACAO_CONTA_EMPRESA      SMALLINT,
    NU_EMPRESA_TAVRA               BIGINT,
    DT_CREDITO_JUROS               DATE
);

-- Accounts are read and deleted by bond.
CREATE INDEX IX_SFGTBG10_VINCULO ON SFGTBG10_CONTA_EMPREGADO_FGTS
    (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO);

-- ---------------------------------------------------------------------------
-- Protocols of transmitted files
-- ---------------------------------------------------------------------------

-- Transmission protocols. Key: CO_PROTOCOLO, DT_ENVIO_PROTOCOLO.
-- NU_IDENTIFICADOR_ARQUIVO is the identifier written in the sent file's header:
-- a 30-digit text, "1" when none is set and "XX" on the provisional row, so it is
-- kept as text. IC_ARQUIVO_VALIDO: "S"/"N".
--
-- A protocol is first written under a provisional key and its key is then
-- rewritten to the one the channel returns. The lines, companies and workers
-- written under the provisional key follow through ON UPDATE CASCADE, and are
-- removed with the protocol through ON DELETE CASCADE.
CREATE TABLE SFGTBG13_PROTOCOLO (
    NU_IDENTIFICADOR_ARQUIVO       VARCHAR(40),
    CO_PROTOCOLO                   VARCHAR(40) NOT NULL,
    DT_ENVIO_PROTOCOLO             TIMESTAMP NOT NULL,
    IC_ARQUIVO_VALIDO              CHAR(1),
    CO_CERTIFICADO_DIGITAL         VARCHAR(200),
    NU_ARQUIVO                     SMALLINT,
    DT_RETORNO_PROTOCOLO           TIMESTAMP,
    CONSTRAINT PK_SFGTBG13_PROTOCOLO PRIMARY KEY (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
);

-- Protocols are also looked up by the file identifier.
CREATE INDEX IX_SFGTBG13_IDENTIFICADOR ON SFGTBG13_PROTOCOLO (NU_IDENTIFICADOR_ARQUIVO);

-- Lines of a transmitted file, numbered from 1.
CREATE TABLE SFGTBG14_OCORRENCIA_GUIA (
    CO_PROTOCOLO                   VARCHAR(40) NOT NULL,
    DT_ENVIO_PROTOCOLO             TIMESTAMP NOT NULL,
    NU_LINHA                       INTEGER NOT NULL,
    DE_LINHA_ARQUIVO               VARCHAR(500),
    CONSTRAINT PK_SFGTBG14_OCORRENCIA PRIMARY KEY (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_LINHA),
    CONSTRAINT FK_SFGTBG14_SFGTBG13 FOREIGN KEY (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        REFERENCES SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Companies contained in a transmitted file. NU_ENVIO_EMPRESA numbers the rows of one company
-- within its protocol: 1 for a file that lists each company once, the request's row number for
-- a resend request (which may ask for two guides of one company).
CREATE TABLE SFGTBG15_ENVIO_EMPRESA (
    CO_BARRAS_ENVIO_EMPRESA        VARCHAR(48),
    NU_TIPO_INSCRICAO_ENVIO        SMALLINT NOT NULL,
    NU_INSCRICAO_ENVIO             BIGINT NOT NULL,
    CO_PROTOCOLO                   VARCHAR(40) NOT NULL,
    DT_ENVIO_PROTOCOLO             TIMESTAMP NOT NULL,
    DT_RECOLHIMENTO_ENVIO_EMPRESA  DATE,
    NU_ENVIO_EMPRESA               INTEGER DEFAULT 1 NOT NULL,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    VR_TOTAL_RECOLHIDO             NUMERIC(15,2),
    DT_PROCESSAMENTO               DATE,
    CONSTRAINT PK_SFGTBG15_ENVIO_EMPRESA PRIMARY KEY
        (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA),
    CONSTRAINT FK_SFGTBG15_SFGTBG13 FOREIGN KEY (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        REFERENCES SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Sent companies are found by the bar code of their processed guide.
CREATE INDEX IX_SFGTBG15_BARRAS ON SFGTBG15_ENVIO_EMPRESA (CO_BARRAS_ENVIO_EMPRESA);

-- Workers contained in a transmitted file. Belongs to the SFGTBG15 row with the
-- same protocol key and company.
CREATE TABLE SFGTBG16_ENVIO_EMPREGADO (
    CO_PROTOCOLO                   VARCHAR(40) NOT NULL,
    DT_ENVIO_PROTOCOLO             TIMESTAMP NOT NULL,
    NU_TIPO_INSCRICAO_ENVIO        SMALLINT NOT NULL,
    NU_INSCRICAO_ENVIO             BIGINT NOT NULL,
    NU_PIS_ENVIO                   BIGINT NOT NULL,
    NU_CATEGORIA_ENVIO             SMALLINT NOT NULL,
    DT_ADMISSAO_ENVIO              DATE NOT NULL,
    NU_ENVIO_EMPRESA               INTEGER,
    NO_EMPREGADO                   VARCHAR(80),
    VR_TOTAL_RECOLHIDO             NUMERIC(15,2),
    CO_MOVIMENTACAO                VARCHAR(4),
    DT_MOVIMENTACAO                DATE,
    CONSTRAINT FK_SFGTBG16_SFGTBG13 FOREIGN KEY (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        REFERENCES SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- No unique key: a file that lists the same bond twice keeps both rows; the workers of a
-- company are read with DISTINCT.
CREATE INDEX IX_SFGTBG16_EMPRESA ON SFGTBG16_ENVIO_EMPREGADO
    (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO);

-- ---------------------------------------------------------------------------
-- Inconsistencies of imported, generated and returned files
-- ---------------------------------------------------------------------------

-- NU_INCONSISTENCIA comes from GEN_SFGTBG18_ARQUIVO_ID. DE_CONTEUDO_CAMPO is
-- written as exactly 70 characters.
CREATE TABLE SFGTBG18_INCONSISTENCIA_ARQUIVO (
    NU_INCONSISTENCIA              INTEGER NOT NULL,
    NU_MENSAGEM                    INTEGER,
    NU_ARQUIVO                     SMALLINT,
    CO_REGISTRO                    VARCHAR(10),
    NU_LINHA_ERRO                  INTEGER,
    DE_CONTEUDO_CAMPO              VARCHAR(70),
    NU_TIPO_INSCRICAO_RSPNL_INCNA  SMALLINT,
    NU_INSCRICAO_RSPNL_INCNA       BIGINT,
    NO_RAZAO_SOCIAL_RSPNL_INCNA    VARCHAR(60),
    NU_TIPO_INSCRICAO_EMPRESA      SMALLINT,
    NU_INSCRICAO_EMPRESA           BIGINT,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    CO_PIS_INCONSISTENCIA          BIGINT,
    DT_ADMISSAO_INCONSISTENCIA     DATE,
    CO_CATEGORIA_INCONSISTENCIA    SMALLINT,
    NO_EMPREGADO                   VARCHAR(80),
    CONSTRAINT PK_SFGTBG18_INCONSISTENCIA PRIMARY KEY (NU_INCONSISTENCIA)
);

-- Inconsistencies are listed and deleted by file kind.
CREATE INDEX IX_SFGTBG18_ARQUIVO ON SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_ARQUIVO);

-- ---------------------------------------------------------------------------
-- Identification-key occurrence files
-- ---------------------------------------------------------------------------

-- Header of each received file. NU_IDENTIFICADOR_ARQUIVO is the 20-character
-- identification of the file's header (a second load of the same file replaces
-- the first). IC_ESTADO_HMLGO: 0 without power of attorney, 1 accepted, 2 rejected.
CREATE TABLE SFGTBG19_RESPONSAVEL_HMLGO (
    NU_IDENTIFICADOR_ARQUIVO       VARCHAR(20) NOT NULL,
    NU_TIPO_INSCRICAO_RESPONSA     SMALLINT,
    NU_INSCRICAO_RESPONSAVEL       BIGINT,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    TS_RETORNO_ARQUIVO             TIMESTAMP,
    IC_ESTADO_HMLGO                SMALLINT,
    CO_MENSAGEM                    VARCHAR(400),
    DE_MENSAGEM                    VARCHAR(400),
    CONSTRAINT PK_SFGTBG19_RESPONSAVEL_HMLGO PRIMARY KEY (NU_IDENTIFICADOR_ARQUIVO)
);

-- Companies of a received file. Removed with their file.
CREATE TABLE SFGTBG20_EMPRESA_HMLGO (
    NU_IDENTIFICADOR_ARQUIVO       VARCHAR(20) NOT NULL,
    NU_LINHA_ARQUIVO_EMPRESA       NUMERIC(5,0) NOT NULL,
    NU_IDENTIFICADOR_GUIA          BIGINT,
    NU_ESTABELECIMENTO             BIGINT,
    NU_TIPO_INSCRICAO_EMPRESA      SMALLINT,
    NU_INSCRICAO_EMPRESA           BIGINT,
    NO_RAZAO_SOCIAL                VARCHAR(60),
    CO_MENSAGEM                    VARCHAR(400),
    DE_MENSAGEM                    VARCHAR(400),
    CONSTRAINT PK_SFGTBG20_EMPRESA_HMLGO PRIMARY KEY
        (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA),
    CONSTRAINT FK_SFGTBG20_FK_SFGTBG_SFGTBG19 FOREIGN KEY (NU_IDENTIFICADOR_ARQUIVO)
        REFERENCES SFGTBG19_RESPONSAVEL_HMLGO (NU_IDENTIFICADOR_ARQUIVO)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Worker lines of a received file. Removed with their company and file.
-- CO_HOMOLOGACAO_TAVRA is the identification key given by the bank.
CREATE TABLE SFGTBG21_EMPREGADO_HMLGO (
    NU_IDENTIFICADOR_ARQUIVO       VARCHAR(20) NOT NULL,
    NU_IDENTIFICADOR_GUIA          BIGINT,
    NU_ESTABELECIMENTO             BIGINT,
    NU_LINHA_ARQUIVO_EMPRESA       NUMERIC(5,0) NOT NULL,
    NU_PIS                         BIGINT,
    DT_ADMISSAO                    DATE,
    NU_CATEGORIA                   SMALLINT,
    NU_EMPREGADO                   BIGINT,
    NU_LINHA_ARQUIVO_EMPREGADO     NUMERIC(5,0) NOT NULL,
    NO_EMPREGADO                   VARCHAR(80),
    CO_SAQUE                       VARCHAR(5),
    DT_VALIDADE_GUIA               DATE,
    CO_HOMOLOGACAO_TAVRA           CHAR(23),
    SG_BASE_DADOS                  VARCHAR(10),
    CO_MENSAGEM                    VARCHAR(400),
    DE_MENSAGEM                    VARCHAR(400),
    CO_MOVIMENTACAO                VARCHAR(4),
    DT_MOVIMENTACAO                DATE,
    CONSTRAINT PK_SFGTBG21_EMPREGADO_HMLGO PRIMARY KEY
        (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA, NU_LINHA_ARQUIVO_EMPREGADO),
    CONSTRAINT FK_SFGTBG21_FK_SFGTBG_SFGTBG20 FOREIGN KEY
        (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA)
        REFERENCES SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA)
        ON UPDATE CASCADE ON DELETE CASCADE
);

-- Worker lines are also listed by PIS.
CREATE INDEX IX_SFGTBG21_PIS ON SFGTBG21_EMPREGADO_HMLGO (NU_PIS);

-- ---------------------------------------------------------------------------
-- Reference codes (loaded from data/reference, one file per table)
-- ---------------------------------------------------------------------------

-- FPAS codes.
CREATE TABLE SFGTBT01_FPAS (
    NU_INSS                        INTEGER NOT NULL,
    CONSTRAINT PK_SFGTBT01_FPAS PRIMARY KEY (NU_INSS)
);

-- SIMPLES option codes.
CREATE TABLE SFGTBT02_TIPO_OPCAO_SIMPLES (
    NU_SIMPLES                     SMALLINT NOT NULL,
    DE_SIMPLES                     VARCHAR(200),
    CONSTRAINT PK_SFGTBT02_SIMPLES PRIMARY KEY (NU_SIMPLES)
);

-- CNAE activity subclasses (shown as 7 digits with leading zeros) and their names.
CREATE TABLE SFGTBT03_ATIVIDADE_CNAE_NIVEL_5 (
    NU_IBGE                        INTEGER NOT NULL,
    DE_ATIVIDADE                   VARCHAR(200),
    CONSTRAINT PK_SFGTBT03_CNAE PRIMARY KEY (NU_IBGE)
);

-- Worker categories. IC_CTPS "N" when the category needs no work card.
CREATE TABLE SFGTBT04_CATEGORIA_EMPREGADO (
    NU_CATEGORIA                   SMALLINT NOT NULL,
    DE_CATEGORIA                   VARCHAR(200),
    IC_CTPS                        CHAR(1),
    CONSTRAINT PK_SFGTBT04_CATEGORIA PRIMARY KEY (NU_CATEGORIA)
);

-- Occupation families (six characters with leading zeros). The key makes the
-- structure upgrade refuse a family that already exists.
CREATE TABLE SFGTBT05_OCUPACAO_NIVEL_4 (
    CO_CBO                         VARCHAR(8) NOT NULL,
    DE_OCUPACAO                    VARCHAR(200),
    CONSTRAINT PK_SFGTBT05_OCUPACAO PRIMARY KEY (CO_CBO)
);

-- Withdrawal codes.
CREATE TABLE SFGTBT06_MOTIVO_SAQUE (
    CO_SAQUE                       VARCHAR(5) NOT NULL,
    DE_SAQUE                       VARCHAR(200),
    CONSTRAINT PK_SFGTBT06_SAQUE PRIMARY KEY (CO_SAQUE)
);

-- Termination movement codes.
CREATE TABLE SFGTBT07_TIPO_MOVIMENTACAO (
    CO_MOVIMENTACAO                VARCHAR(4) NOT NULL,
    DE_MOVIMENTACAO                VARCHAR(200),
    CONSTRAINT PK_SFGTBT07_MOVIMENTACAO PRIMARY KEY (CO_MOVIMENTACAO)
);

-- State abbreviations.
CREATE TABLE SFGTBT08_UNIDADE_FEDERACAO (
    SG_UF                          VARCHAR(2) NOT NULL,
    CONSTRAINT PK_SFGTBT08_UF PRIMARY KEY (SG_UF)
);

-- Education levels.
CREATE TABLE SFGTBT09_TIPO_GRAU_INSTRUCAO (
    NU_GRAU_INSTRUCAO              SMALLINT NOT NULL,
    DE_GRAU_INSTRUCAO              VARCHAR(200),
    CONSTRAINT PK_SFGTBT09_GRAU_INSTRUCAO PRIMARY KEY (NU_GRAU_INSTRUCAO)
);

-- File kinds. Kinds are also looked up by their description.
CREATE TABLE SFGTBT12_TIPO_ARQUIVO (
    NU_ARQUIVO                     SMALLINT NOT NULL,
    DE_ARQUIVO                     VARCHAR(100),
    CONSTRAINT PK_SFGTBT12_ARQUIVO PRIMARY KEY (NU_ARQUIVO)
);

-- Message catalogue. Each '&' of a text is a placeholder for one argument.
CREATE TABLE SFGTBT13_MENSAGEM_SISTEMA (
    NU_MENSAGEM                    INTEGER NOT NULL,
    DE_MENSAGEM                    VARCHAR(400),
    CONSTRAINT PK_SFGTBT13_MENSAGEM PRIMARY KEY (NU_MENSAGEM)
);

-- Deposit rate per category from a competence on, with the minimum pay and the
-- minimum termination balance.
CREATE TABLE SFGTBT14_ALIQUOTA_CALCULO_DPSTO (
    NU_CATEGORIA                   SMALLINT NOT NULL,
    AA_COMPETENCIA_ALIQUOTA        SMALLINT NOT NULL,
    MM_COMPETENCIA_ALIQUOTA        SMALLINT NOT NULL,
    PC_ALIQUOTA                    NUMERIC(5,2),
    VR_REMUNERACAO_MINIMA          NUMERIC(15,2),
    VR_SALDO_RESCISORIO_MINIMO     NUMERIC(15,2),
    CONSTRAINT PK_SFGTBT14_ALIQUOTA PRIMARY KEY
        (NU_CATEGORIA, AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA)
);

-- Situations of the company account at the bank.
CREATE TABLE SFGTBT19_TPO_STCO_CONTA_EMPRESA (
    NU_SITUACAO_CONTA_EMPRESA      SMALLINT NOT NULL,
    DE_SITUACAO_CONTA_EMPRESA      VARCHAR(150),
    CONSTRAINT PK_SFGTBT19_SITUACAO PRIMARY KEY (NU_SITUACAO_CONTA_EMPRESA)
);

-- Allowed combinations of withdrawal code, movement code and category.
CREATE TABLE SFGTBT23_SAQUE_MVMNO_CATEGORIA (
    CO_SAQUE                       VARCHAR(5) NOT NULL,
    CO_MOVIMENTACAO                VARCHAR(4) NOT NULL,
    NU_CATEGORIA                   SMALLINT NOT NULL,
    CONSTRAINT PK_SFGTBT23_SAQUE_MVMNO PRIMARY KEY (CO_SAQUE, CO_MOVIMENTACAO, NU_CATEGORIA)
);

-- ---------------------------------------------------------------------------
-- Index tables (replaced as a whole by the index import)
-- ---------------------------------------------------------------------------

-- Working-day calendar: one row per working day.
CREATE TABLE SFGTBT15_DIA_UTIL (
    DT_UTIL                        DATE
);

CREATE INDEX IX_SFGTBT15_DIA ON SFGTBT15_DIA_UTIL (DT_UTIL);

-- Update index and fine index by edital date, due date and collection date.
CREATE TABLE SFGTBT16_INDICE_GUIA_RESCISORIA (
    DT_EDITAL_GUIA                 DATE,
    DT_VENCIMENTO                  DATE,
    DT_RCLTO_INDICE_RESCISORIA     DATE,
    VR_INDICE                      DOUBLE PRECISION,
    VR_INDICE_MULTA_RESCISORIA     DOUBLE PRECISION
);

CREATE INDEX IX_SFGTBT16_CHAVE ON SFGTBT16_INDICE_GUIA_RESCISORIA
    (DT_EDITAL_GUIA, DT_VENCIMENTO, DT_RCLTO_INDICE_RESCISORIA);

-- Interest factors by edital date and competence, per option period
-- (1967, 1968, 1969, 1970, up to September 1971, after September 1971).
CREATE TABLE SFGTBT17_INDICE_SIMPLIFICADO (
    DT_EDITAL_SIMPLIFICADO         DATE,
    DT_COMPETENCIA_SIMPLIFICADO    DATE,
    IN_JAM_OPCAO_67                DOUBLE PRECISION,
    IN_JAM_OPCAO_68                DOUBLE PRECISION,
    IN_JAM_OPCAO_69                DOUBLE PRECISION,
    IN_JAM_OPCAO_70                DOUBLE PRECISION,
    IN_JAM_OPCAO_ATE_0971          DOUBLE PRECISION,
    IN_JAM_OPCAO_MAIOR_0971        DOUBLE PRECISION,
    IN_SIMPLIFICADO_1_OPCAO_67     DOUBLE PRECISION,
    IN_SIMPLIFICADO_2_OPCAO_67     DOUBLE PRECISION,
    IN_SIMPLIFICADO_1_OPCAO_68     DOUBLE PRECISION,
    IN_SIMPLIFICADO_2_OPCAO_68     DOUBLE PRECISION,
    IN_SIMPLIFICADO_1_OPCAO_69     DOUBLE PRECISION,
    IN_SIMPLIFICADO_2_OPCAO_69     DOUBLE PRECISION,
    IN_SIMPLIFICADO_1_OPCAO_70     DOUBLE PRECISION,
    IN_SIMPLIFICADO_2_OPCAO_70     DOUBLE PRECISION,
    IN_SMPLO_1_OPCAO_ATE_0971      DOUBLE PRECISION,
    IN_SMPLO_2_OPCAO_ATE_0971      DOUBLE PRECISION,
    IN_SMPLO_1_OPCAO_MAIOR_0971    DOUBLE PRECISION,
    IN_SMPLO_2_OPCAO_MAIOR_0971    DOUBLE PRECISION
);

CREATE INDEX IX_SFGTBT17_CHAVE ON SFGTBT17_INDICE_SIMPLIFICADO
    (DT_EDITAL_SIMPLIFICADO, DT_COMPETENCIA_SIMPLIFICADO);

-- Pro-rata factors by edital date and collection date. The collection dates are
-- also the valid payment dates of a collection, looked up on their own.
CREATE TABLE SFGTBT18_INDICE_PRORATA (
    DT_EDITAL_PRORATA              DATE,
    DT_RECOLHIMENTO_PRORATA        DATE,
    IN_ATRASO_2_MESES              DOUBLE PRECISION,
    IN_ATRASO_1_MES                DOUBLE PRECISION,
    IN_ATRASO_MES                  DOUBLE PRECISION
);

CREATE INDEX IX_SFGTBT18_CHAVE ON SFGTBT18_INDICE_PRORATA
    (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA);

CREATE INDEX IX_SFGTBT18_RECOLHIMENTO ON SFGTBT18_INDICE_PRORATA (DT_RECOLHIMENTO_PRORATA);

-- The program's own mark: one row while the index tables above hold the synthetic figures of
-- "zorv-cli indices demo" (the edital month they were built for); loading the official tables
-- deletes it. A database created without this table gets it when the demonstration fills it.
CREATE TABLE ZORV_INDICES_DEMONSTRACAO (
    DT_EDITAL                      DATE NOT NULL
);

-- ---------------------------------------------------------------------------
-- Version of the database structure
-- ---------------------------------------------------------------------------

-- The current version is the row with the latest DT_VERSAO_SISTEMA.
CREATE TABLE SFGTBT22_PARAMETRO_SISTEMA (
    CO_VERSAO_SISTEMA              VARCHAR(20),
    DT_VERSAO_SISTEMA              DATE
);
