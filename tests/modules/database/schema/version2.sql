-- The oldest database that the upgrader knows, with a few rows.

create procedure GDATABASE_INFO returns (OUT_FIELD varchar(80), OUT_VALUE varchar(80)) as
begin
  OUT_FIELD = 'DATAABASE_VERSION';
  OUT_VALUE = '2';
  suspend;
end^

create table DUSER (FID integer not null constraint PK_DUSER primary key, FKIND integer not null,
    FMODE integer not null, FTIMESHIFT integer not null, FMODERATED integer not null, FPERCENTAGE integer not null,
    FPARTSCOUNT integer not null, FWINSCOUNT integer not null, FGOLDSCOUNT integer not null,
    FSILVERSCOUNT integer not null, FBRONZESCOUNT integer not null, FREGISTERED timestamp not null,
    FNAMEHSH varchar(80) not null, FNAMEUNQ varchar(80) not null, FNAME varchar(80) not null,
    FLOGIN varchar(80) not null, FPASSCRYPT varchar(80) not null, FIPADDRESS varchar(80) not null,
    FEMAILUNQ varchar(80) not null, FEMAILOWN varchar(80) not null, FEMAILPUB varchar(80) not null,
    FUINOWN varchar(80) not null, FUINPUB varchar(80) not null, FHOMEPAGE varchar(80) not null,
    FCITYRU varchar(80) not null, FCITYEN varchar(80) not null, FSTUDYPLACERU varchar(80) not null,
    FSTUDYPLACEEN varchar(80) not null, FBIRTHDATE varchar(80) not null, FSESSION varchar(16) not null,
    FANCHOR varchar(16) not null, FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null,
    FREJECTSEVER integer not null, FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null)^
create table DBOOK (FID integer not null constraint PK_DBOOK primary key, FDISCUSSID integer not null,
    FPROBLEMSCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FTEXTRU varchar(300) not null, FTEXTEN varchar(300) not null)^
create table DMATCH (FID integer not null constraint PK_DMATCH primary key, FDISCUSSID integer not null,
    FSTARTED timestamp not null, FFREEZED timestamp not null, FFINISHED timestamp not null,
    FPROBLEMSCOUNT integer not null, FWARMFINISH integer not null, FNAMERU varchar(80) not null,
    FNAMEEN varchar(80) not null, FTEXTRU varchar(300) not null, FTEXTEN varchar(300) not null,
    FFROZENDATA blob sub_type 0 segment size 4096)^
create table DPROBLEM (FID integer not null constraint PK_DPROBLEM primary key, FSECTIONID integer not null,
    FDISCUSSID integer not null, FCREATED timestamp not null, FPERCENTAGE integer not null, FSTYLE integer not null,
    FDIFFICULTY integer not null, FREADINESS integer not null, FAUTOLIMITS integer not null,
    FTIMELIMITNATIVE integer not null, FTIMELIMITJAVAVM integer not null, FTIMELIMITDOTNET integer not null,
    FTIMELIMITCUSTOM integer not null, FMEMORYLIMITNATIVE integer not null, FMEMORYLIMITJAVAVM integer not null,
    FMEMORYLIMITDOTNET integer not null, FMEMORYLIMITCUSTOM integer not null, FPRESECTIONRU varchar(80) not null,
    FPRESECTIONEN varchar(80) not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FHINTRU varchar(80) not null, FHINTEN varchar(80) not null, FNOTERU varchar(80) not null,
    FNOTEEN varchar(80) not null, FSTATEMENTRU blob sub_type 0 segment size 4096,
    FSTATEMENTEN blob sub_type 0 segment size 4096, FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null,
    FREJECTSEVER integer not null, FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null,
    FMATCHID integer not null, FBOOKID integer not null, FPREMATCHRU varchar(80) not null,
    FPREMATCHEN varchar(80) not null, FPREBOOKRU varchar(80) not null, FPREBOOKEN varchar(80) not null)^
create table DPROBLEMWATCH (FID integer not null constraint PK_DPROBLEMWATCH primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FCHECKED timestamp not null, FPERCENTAGE integer not null, FINFAV integer not null,
    FINREC integer not null, FINSUB integer not null, FSEEBWLINS integer not null, FSEEMWLINS integer not null,
    FATTEMPTSEVER integer not null, FACCEPTSEVER integer not null, FREJECTSEVER integer not null,
    FLASTATTEMPTID integer not null, FLASTATTEMPTED timestamp not null, FFIRSTACCEPTID integer not null,
    FFIRSTACCEPTED timestamp not null, FLASTREJECTID integer not null, FLASTREJECTED timestamp not null)^
create table DATTEMPT (FID integer not null constraint PK_DATTEMPT primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FPROBLEMWATCHID integer not null, FTESTID integer not null, FCREATED timestamp not null,
    FTIMEHIT integer not null, FMEMORYHIT integer not null, FCOMPILER integer not null, FVERDICT integer not null,
    FMACHINE integer not null, FSOLVERSRCFN varchar(80) not null, FSOLVERSRC blob sub_type 0 segment size 4096,
    FREPORTTXT blob sub_type 0 segment size 4096)^
create table DJUDGE (FID integer not null constraint PK_DJUDGE primary key, FPROBLEMID integer not null,
    FAUTHORID integer not null, FPROBLEMWATCHID integer not null, FCREATED timestamp not null,
    FCOMPILER integer not null, FVERDICT integer not null, FMACHINE integer not null,
    FCHECKERSRCFN varchar(80) not null, FCHECKERSRC blob sub_type 0 segment size 4096,
    FCHECKERTGT blob sub_type 0 segment size 4096, FREPORTTXT blob sub_type 0 segment size 4096)^
create table DTOPIC (FID integer not null constraint PK_DTOPIC primary key, FFORUMID integer not null,
    FREPLIESCOUNT integer not null, FNAMERU varchar(80) not null, FNAMEEN varchar(80) not null,
    FFIRSTREPLYID integer not null, FFIRSTCREATED timestamp not null, FLASTREPLYID integer not null,
    FLASTCREATED timestamp not null)^
create table DNUMBER (FID integer not null constraint PK_DNUMBER primary key, FCREATED timestamp not null,
    FTRIESCOUNT integer not null, FIPADDRESS varchar(15) not null, FVALUE varchar(16) not null)^
create table DCONFIG (FID integer not null primary key)^
create index DPROBLEM_BID_A on DPROBLEM (FBOOKID)^
create index DPROBLEM_MID_A on DPROBLEM (FMATCHID)^
create sequence GBOOK_ID start with 7^
create sequence GMATCH_ID start with 9^

-- What no upgrade changes.
current DSECTION^
current DTEST^
current DFIGURE^
current DFORUM^
current DTOPICWATCH^
current DTOPICREPLY^
current GUSER_ID^
current GUSER_GENID^
current GSECTION_ID^
current GSECTION_GENID^
current GPROBLEM_ID^
current GPROBLEM_GENID^
current GPROBLEMWATCH_ID^
current GPROBLEMWATCH_GENID^
current GATTEMPT_ID^
current GATTEMPT_GENID^
current GJUDGE_ID^
current GJUDGE_GENID^
current GTEST_ID^
current GTEST_GENID^
current GFIGURE_ID^
current GFIGURE_GENID^
current GTOPIC_ID^
current GTOPIC_GENID^
current GTOPICWATCH_ID^
current GTOPICWATCH_GENID^
current GTOPICREPLY_ID^
current GTOPICREPLY_GENID^
current GNUMBER_ID^
current GNUMBER_GENID^
current DSECTION_DELETE^
current DJUDGE_PROPS^
current DJUDGE_DELETE^
current DTEST_CREATE^
current DTEST_DELETE^
current DFIGURE_CREATE^
current DFIGURE_DELETE^
current DTOPIC_DELETE^
current DTOPICWATCH_CREATE^
current DTOPICREPLY_DELETE^

-- Of a procedure that is replaced or dropped, all that matters is what it keeps from being dropped.
create procedure DBOOK_CREATE as begin delete from DBOOK; end^
create procedure DBOOK_PROPS as begin delete from DBOOK; end^
create procedure DBOOK_DELETE as begin delete from DBOOK; end^
create procedure DMATCH_CREATE as begin delete from DMATCH; end^
create procedure DMATCH_PROPS as begin delete from DMATCH; end^
create procedure DMATCH_DELETE as begin delete from DMATCH; end^
create procedure DMATCH_CLEAR as begin delete from DMATCH; end^
create procedure GUTIL_CLEARBASE as begin delete from DMATCH; end^
create procedure GBOOK_GENID as begin update DBOOK set FID = gen_id(GBOOK_ID, 1); end^
create procedure GMATCH_GENID as begin update DMATCH set FID = gen_id(GMATCH_ID, 1); end^
create procedure DSECTION_CREATE as begin exit; end^
create procedure DSECTION_PROPS as begin exit; end^
create procedure DTOPICREPLY_CREATE as begin exit; end^
create procedure DJUDGE_CREATE as begin exit; end^
create procedure DNUMBER_CREATE as begin exit; end^
create procedure DTOPIC_CREATE as begin update DTOPIC set FNAMERU = '', FNAMEEN = ''; end^
create procedure DTOPIC_PROPS as begin update DTOPIC set FNAMERU = '', FNAMEEN = ''; end^
create procedure DUSER_CREATE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DUSER_PROPS as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DUSER_DELETE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DATTEMPT_CREATE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DATTEMPT_PROPS as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure ZUTIL_CLEARBASE as begin update DUSER set FATTEMPTSEVER = 0; end^
create procedure DPROBLEM_CREATE as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEM_DELETE as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEM_PROPS as begin update DPROBLEM set FMATCHID = 0, FBOOKID = 0, FACCEPTSEVER = 0; end^
create procedure DPROBLEMWATCH_CREATE as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^
create procedure DATTEMPT_ACCEPT as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^
create procedure DATTEMPT_REJECT as begin update DPROBLEMWATCH set FFIRSTACCEPTID = 0; end^

insert into DUSER values (1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, '2008-03-01', '', '', 'Ann', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 4, 1, 2, 0, '2008-03-01')^
insert into DUSER values (2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, '2008-03-01', '', '', 'Bob', '', 'digest', '', '', '', '',
    '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0, '2008-03-01')^
insert into DSECTION values (0, 0, 0, '', '', '', '')^
insert into DBOOK values (0, 0, 0, '', '', '', '')^
insert into DBOOK values (7, 0, 1, '', 'Olympiads', '', '')^
insert into DMATCH values (0, 0, '2008-03-01', '2008-03-01', '2008-03-01', 0, 0, '', '', '', '', null)^
insert into DMATCH values (9, 0, '2008-03-01', '2008-03-01', '2008-03-01', 1, 1, '', 'Final', '', '', 'snapshot')^
insert into DFORUM values (1, 0, 0, '', '', '', '')^
insert into DFORUM values (2, 0, 0, '', '', '', '')^
insert into DFORUM values (3, 0, 0, '', '', '', '')^
insert into DPROBLEM values (30, 0, 0, '2008-03-01', 0, 0, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, '', '', '', 'Sum', '', '',
    '', '', null, 'Add them', 5, 3, 1, 0, '2008-03-01', 9, 7, 'A', 'B', 'C', 'D')^
insert into DPROBLEMWATCH values (1, 30, 1, '2008-03-01', 0, 0, 0, 0, 0, 0, 6, 1, 4, 0, '2008-03-01', 0, '2008-03-01',
    0, '2008-03-01')^
insert into DATTEMPT values (1, 30, 1, 1, 0, '2008-03-01', 0, 0, 0, 1, 0, 'a.txt', 'source', null)^
insert into DATTEMPT values (2, 30, 1, 1, 0, '2008-03-01', 0, 0, 1, 2, 0, 'a.txt', 'source', null)^
insert into DATTEMPT values (3, 30, 1, 1, 0, '2008-03-01', 0, 0, 2, 12, 0, 'a.txt', 'source', null)^
insert into DJUDGE values (1, 30, 1, 1, '2008-03-01', 1, 2, 0, 'checker.pas', 'source', null, null)^
