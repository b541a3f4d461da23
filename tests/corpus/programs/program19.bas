5 if a$=b$=c$ then 20
6 BLOAD "F"
106 play "TALKALK文エラー[CDE]"
116 dim a(1),b
216 進数エラー[Y]
217 talk "c#4."
222 talk "eof(1)"
223 a$="a>=b"
323 play"
333 print "abc
343 if x$="y" then k=k+1:goto 3453:lset a$=b$
333 killz "x"
363 e:talk "f1kon'nitiwa."
364 X$=DSKI$(0,1,2)
374 if a then 10 else 20 30
384 a$=":"
394 cload *a:delete 10-20
circle (100,100),50,1
414 linst 10-20
419 .e3
420 )
421 print "str_value":on error goto 3132
431 data "  12","1 2 "
441 csave *a
541 
551 x=asc(1)
561 TALK "K "K "A=":PLAY "O4T120L8V15C+D-E#"
571 bload "f",
576 x=a bs(1))
581 play "cdefgab"
591 read a,b$,c(1)
592 console 0,25,0,1,0
593 PLAY "SCREEN(1,2)":RETURN
603 10 変数[A()]はどこからも参照されていません:error 5
613 line (0,0)-1,bf
614 for i=1 to n step 2:s=s+a(i):net i
GOTO100
634 CLS:END
635 ' note
645 data "  12","1 2 "
745 if a$<b$ or c>=d then print "x" else print "y"
755 talk "+a"
765 1 シンタックスエラー[40 GOSUB X]
775 data "err",1
776 play "n36 4."
876 name"a"as"b"
886 data "x",1
896 GET@ (X,0)-(15,5),A
901 MENU
911 a$="f2a:o=a;c"
912 k1,"list"
922 data "a<b<c",1
927 data peek(
937 x=csrlin
1037 a=len("a:b")
1042 dat a`
1052 a=1'x=2
1062 data num_value
1072 x

1182 LINE (0,0)-(10,10),1,BF
1282 return
1283 TALK "A$()"
1293 DATA H
1303 key 1,"list"
1313 print "not"
1323 CSAVE "B"
1333 00 :
1343 line (0,0)-(10,10),,bx
1344 paint step(1,1),,3
1354 PRINT "NO"NO"NOT A=B"
lset a$=b$
1464 for i=1 to 9 step
1564 saveve
1565 IF A PRINT
1575 rse a$=1
1580 x=err
1585 pset (a,b),3
1595 print "a b	c":z=abs(sin(a)*cos(b))
1605 clear
1595 cload*a:csave*a
1620 list 10-20:if a$<b$ or c>=d then print "x" else print "y"
1630 kill 1
1640 talk "str_value"
1645 )
1745 sound 1,2:cload *a
1755 put (0,0),a:for i=1 to n step 2:s=s+a(i):next i
1765 new
1766 cload "a":out &h10,1
1776 TALK "  A  A  A B C"
1781 load "zz"
1782 DATA ORDER
1792 locate (1,2
1892 auto to to 100,10:list 10-20
1893 input a
1903 lprint a$
1913 poke a,b:z=abs(sin(a)*cos(b))
2013 printe "zz"
print "a m o d b"
2013 :dsko$ 1,2,3
2124 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0):lset a$=b$
2129 close #1:cload *a
2134 width 40,20
2129 list -
2244 PRINT "A"
2344 dta fnab(x)
2349 LSET A$=B$
2350 input "name",n$:if a$<b$ or c>=d then print "x" else print "y"
2351 cload "f"
2451 talk "amodb"
2456 wait &h10,1
2461 BSAVE "F",1,2,3
2462 rint#1,a;b:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)

2572 talk "f1kon'ni2tiwa."
2582 x=ax=ax=a=b=c
2682 roll
2687 FOR A$=1 TO 2
2692 A$="C#4.":NAME "A" AS "B"
2702 gosub 4575:return
2802 print "point(1)"
2902 data "c ount $",1
3002 data z z,"zz"
3102 PRINT "MMLエラー[X]"
3112 1 シンタックスエラー[40 GOSUB X]
3122 datax=1
3132 ON ERROR GOTO 353:LIST V
3142 merge ""
3242 data a$+b$+c$
3342 talk "f 2 ka ki"
3352 CS"
3353 A$="+A"A"A"A"
3453 open "f" for input as #1
3463 poke &hfa00,peek(&hfa01)
3453 data  
3483 a(1,2)=b(3)*ot d
3488 talk "a
print "kwa"
3593 x=a bs(1)
3603 for i=1 to 9 step -1:next i
3613 data fre(a$)
3713 locate 1,2
3723 )
3733 wait &h10,1:for i=1
3738 進数エラー[ZZ]
3733 data "sqr(1)",1
3749 talk "bandit"
3750 data o=a+;
3751 dim a(n):renum 100,10,10
3851 ta"  "
3861 renum ,10
3871 data "TALK文エラー[ZZ]",1
3881 field #1,10 as a$:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
3882 . 5
3883  		
3893 data len(left$(a$,2)+x)*2:palet 1,2
3894 on error goto 19043
3899 close 1,
3900 merge "m"
3910 def fna=1
3911 clear 300
4011 get #1,2
4021 renum 100,10,10
4022 return
4021 9 変数[B()]はどこからも代入されていません
4037 dataata
4038 error "x"
4138 play "TALK文エラー[ZZ]"
4139 def fna$(x)=x$
4149 sound 1,2
4159 DATA "AC:IF X$="Y" THEN K=K+1:GOTO 3882
4169 exec a+1
4170 for i=1 to 10 step 2
4171 paint (10,10),1,2
4181 進数エラー[+5]
4171 z=ab))
4181 
4202 put@ (0,0),a$,xor
4212 print "dskf(1)"
4213 X$=MID$(B)
4212 talk "f2ka" "zz","yy"
4228 a$="YY"
4233 roll 1
4234 TALK "A AND B"
4334 dsko$(1,2,3
4344 A=LEN("1.5")+LEN("-4"):ON X GOTO 1464,1464
4354 A$="TALK文エラー[ZZ]"
4454 new
4459 qe+5
4464 me<nu
4564 wait &h10,1:new
4565 list -200
4575 z=abs(sin(a)*cos(b))
4585 list v
4685 cload "a":on x goto 374,374
4695 print "ye"
4696 X=A$
4695 data "r.",1
4806 print "num_vualue"
4906 play "num_value"
